/*
 * Prints windows to PDF files and judges the result with pdftotext for the words and pdftoppm for
 * the pixels. Printing goes through Form8, where Option1 prints in monochrome and Option2 in
 * colour, and it applies to the window that the state's form code names. The image tests measure
 * coloured areas with inkOn and turn page dots back into screen pixels by a scale taken from the
 * page itself.
 */
#include "support/lopsided.h"
#include "support/shown_pattern.h"
#include "support/window_test.h"

namespace lumeno::test {
namespace {

struct Ink {
    int pixels = 0;
    QRect bounds;
};

Ink inkOn(const QImage& page, bool (*counts)(QRgb))
{
    Ink ink;
    // One index runs over the page row by row: on a page 2550 pixels wide, 2555 is the point (5,
    // 1). If no pixel counts, the bounds stay empty.
    for (int i = 0; i < page.width() * page.height(); ++i) {
        if (const QPoint point(i % page.width(), i / page.width()); counts(page.pixel(point))) {
            ++ink.pixels;
            ink.bounds |= QRect(point, point);
        }
    }
    return ink;
}

} // namespace

struct Printing : testing::Test {
    void print(const QString& option, const QString& name)
    {
        ui.menu("print");
        ui.clickAndChoose("Form8." + option, ui.path(name));
    }

    QString textOf(const QString& name)
    {
        // The "-" sends the text to standard output, which runTool returns.
        return runTool("pdftotext", {ui.path(name), "-"}).output;
    }

    /// The page at 300 dots per inch.
    QImage pageOf(const QString& name)
    {
        // With -singlefile the image is named page.ppm without a page number. Each call overwrites
        // it, which is harmless because QImage has read the file by the time this returns.
        runTool("pdftoppm", {"-r", "300", "-singlefile", ui.path(name), ui.path("page")});
        return QImage(ui.path("page.ppm"));
    }

    /// A strong red, which only the graphs use.
    static bool isRed(QRgb pixel) { return qRed(pixel) > 240 && qGreen(pixel) < 128; }

    bool hasRed(const QString& name) { return inkOn(pageOf(name), isRed).pixels > 0; }

    QColor background(const QString& control) { return ui.get(control).palette().window().color(); }

    Driver ui;
};

TEST_F(Printing, EveryWindowPrintsInBothInksEvenIfItMustBeLoadedFirst)
{
    using enum FormCode;
    const std::pair<FormCode, const char*> windows[] = {
        {DipoleOnZ, "MaxZero-D"},  {ArrayData, "Generator"},
        {ArrayGraphics, "2.41"},   {DipoleResults, "1.64"},
        {DipoleHelp, "MaxZero-D"}, {GeneralHelp, "Sinusoidal"},
        {ArrayDataHelp, "phase"},  {ArrayGraphicsHelp, "Back"},
        {DataFiles, "DAINP"},      {DataFilesHelp, "1083"},
        {DipoleInSpace, "Other"},  {ArrayMaxima, "180.00"},
        {ZeroValues, "ph270"},     {ZeroValues, "ξ"}, // as text, and so sharp
        {Exit, "StartUp"},         {PlaneImage, "lum eno"},
        {ShortDipoles, "1.761"},   {ShortDipolesHelp, "Simple"},
    };
    // Opens the result windows the normal way first, before the loop asks for them by form code
    // alone.
    ui.menu("zaxis");
    ui.click("Form1.Command2");
    ui.menu("inspace");
    ui.click("Form14.Option7");
    ui.click("Form14.Command1");
    ui.menu("array");
    ui.click("Form7.Command1");

    for (const auto& [code, text] : windows) {
        for (const QString option : {"Option1", "Option2"}) {
            // With no window left open, printing has to load the one that the form code names.
            ui.mainWindow().context().workspace.closeAll();
            ui.state().formCode = code;
            const QString name = QString("%1-%2-%3.pdf").arg(int(code)).arg(text, option);
            print(option, name);
            EXPECT_TRUE(textOf(name).contains(text)) << name.toStdString();
            // pdftotext ends each page with a form feed, so their number is the number of pages.
            EXPECT_EQ(textOf(name).count('\f'), 1); // one page
        }
    }
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
}

TEST_F(Printing, MonochromeWhitensTheWindowAndBlackensOnlyThePrintedGraphs)
{
    ui.menu("print");
    EXPECT_FALSE(ui.isOpen("Form8")); // nothing has been named yet

    ui.menu("shortdip");
    ui.menu("print");
    ui.click("Form8.Option1"); // cancelled
    EXPECT_NE(background("Form19"), Qt::white);

    ui.clickAndChoose("Form8.Option1", ui.path("mono.pdf"));
    EXPECT_TRUE(textOf("mono.pdf").contains("Emax2D"));
    EXPECT_FALSE(hasRed("mono.pdf"));
    // The black ink must be confined to the paper: the graph on the screen keeps its colours, and
    // the colour print that follows must show red again.
    EXPECT_FALSE(ui.get("Form19.Graph1").grab().toImage().allGray());
    print("Option2", "colour.pdf");
    EXPECT_TRUE(hasRed("colour.pdf"));
    for (const char* control : {"Form19", "Form19.Frame3", "Form19.Label20", "Form19.Option7"})
        EXPECT_EQ(background(control), Qt::white) << control;
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
}

TEST_F(Printing, EachGraphIsPrintedInItsInkWithItsAxesNamedInTheirPlaces)
{
    lopsided::showStructure(ui);
    const QWidget& surface = *ui.window("Form19").surface();
    const auto inBlack = [](Plane plane) {
        Look look = planeLook(plane);
        look.curve = Qt::black;
        for (AxisRay& axis : look.axes)
            axis.colour = Qt::black;
        return look;
    };
    // Colour has to come first. The window's extent is found by its background colour, which the
    // monochrome print whitens, so it is measured on the first page and kept for the second.
    const std::pair<const char*, std::function<Look(Plane)>> inks[] = {{"Option2", planeLook},
                                                                       {"Option1", inBlack}};
    QRect window;
    for (const auto& [option, look] : inks) {
        SCOPED_TRACE(option);
        print(option, QString(option) + ".pdf");
        const QImage page = pageOf(QString(option) + ".pdf");

        // The page holds the window as far as 120 pixels beyond its last control, and the
        // window's colour, until it is whitened, shows where.
        if (window.isEmpty())
            window = inkOn(page, [](QRgb pixel) { return qGray(pixel) < 255; }).bounds;
        const QRect printed =
            surface.rect() & QRect({}, surface.childrenRect().bottomRight() + QPoint(120, 120));
        const double dotsPerPixel = double(window.width()) / printed.width();
        for (const Plane plane : mainPlanes) {
            const QWidget& graph = ui.get("Form19." + QString(graphNames[plane]));
            const QRectF place(graph.mapTo(&surface, QPoint()), graph.size());
            // Goes from screen pixels to page dots: the graph's place within the surface is
            // scaled, then shifted by where the window begins on the page.
            const QRect onPage = QRectF(window.topLeft() + place.topLeft() * dotsPerPixel,
                                        place.size() * dotsPerPixel)
                                     .toRect();
            expectPicture(page.copy(onPage), plane, lopsided::structure, look(plane));
        }
    }
}

TEST_F(Printing, AZoomViewFillsThePageWithLinesAsWideAsOnTheScreen)
{
    ui.menu("shortdip");
    ui.click("Form19.Option5");
    ui.click("Form19.Graph1");
    ui.click("Form19.Picture3");
    // The small graphs contain red too, and would spoil the measurement of the circle.
    for (const char* graph : {"Form19.Graph1", "Form19.Graph2", "Form19.Graph3"})
        ui.get(graph).hide();
    print("Option2", "zoom.pdf");

    // The only red is the circle, which on the screen is 410 pixels across and 3 wide.
    const QImage page = pageOf("zoom.pdf");
    const Ink circle = inkOn(page, isRed);
    const double dotsPerPixel = circle.bounds.width() / 413.0;
    // The ring covers about pi * 410 * width screen pixels, each dotsPerPixel squared dots in
    // area, so this division gives back the line width.
    EXPECT_NEAR(circle.pixels / (pi * 410 * dotsPerPixel * dotsPerPixel), 3, 0.3);
    EXPECT_NEAR(circle.bounds.height(), circle.bounds.width(), 2);

    const QRect window = inkOn(page, [](QRgb pixel) { return qGray(pixel) < 255; }).bounds;
    const QSize margins = (page.size() - window.size()) / 2;
    // The window fills the page in one direction only, so the smaller margin counts: 12 mm at 300
    // dots per inch is about 142 dots.
    EXPECT_NEAR(std::min(margins.width(), margins.height()), 12 * 300 / 25.4, 5);
}

TEST_F(Printing, AReloadedResultWindowShowsWhatWasComputedLast)
{
    ui.menu("zaxis");
    ui.click("Form1.Command2");
    // Closes the result window before the length changes, so that printing must load it again with
    // the new value.
    ui.click("Form2.Command1");
    ui.enter("Form1.Text1", "1.25");
    print("Option2", "on z.pdf");
    EXPECT_TRUE(textOf("on z.pdf").contains("3.28"));

    ui.menu("inspace");
    ui.click("Form14.Option7");
    ui.click("Form14.Command1");
    ui.click("Form15.Command1");
    ui.enter("Form14.Text1", "1.25");
    print("Option2", "in space.pdf");
    // For the 1.25 entered, 2 / 1.25 - 1 = 0.6, whose arc cosine is 53.13 degrees.
    EXPECT_TRUE(textOf("in space.pdf").contains("53.13")); // cos ξ = 2/L − 1
}

TEST_F(Printing, AFailedPrintGetsAMessage)
{
    ui.menu("zaxis");
    // Created only once the window is open, so that the print is the step that meets the full
    // disk. No partial file may remain.
    const FullDisk fullDisk;
    print("Option2", "page.pdf");
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("page.pdf")));
    EXPECT_FALSE(ui.exists("page.pdf"));
}

} // namespace lumeno::test
