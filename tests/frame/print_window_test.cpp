#include "support/window_test.h"

namespace lumeno::test {

struct Printing : testing::Test {
    void print(const QString& option, const QString& name)
    {
        ui.menu("print");
        ui.clickAndChoose("Form8." + option, ui.path(name));
    }

    QString textOf(const QString& name)
    {
        return runTool("pdftotext", {ui.path(name), "-"}).output;
    }

    /// Whether the page holds a strong red, which only the graphs use.
    bool hasRed(const QString& name)
    {
        runTool("pdftoppm", {"-r", "150", "-png", "-singlefile", ui.path(name), ui.path("page")});
        const QImage page(ui.path("page.png"));
        for (int i = 0; i < page.width() * page.height(); ++i) {
            const QRgb pixel = page.pixel(i % page.width(), i / page.width());
            if (qRed(pixel) > 240 && qGreen(pixel) < 60)
                return true;
        }
        return false;
    }

    QColor background(const QString& control) { return ui.get(control).palette().window().color(); }

    Driver ui;
};

TEST_F(Printing, EveryWindowPrintsInBothInksEvenIfItMustBeLoadedFirst)
{
    using enum FormCode;
    const std::pair<FormCode, const char*> windows[] = {
        {DipoleOnZ, "MaxZero-D"},     {ArrayData, "Generator"},
        {ArrayGraphics, "2.41"},      {DipoleResults, "1.64"},
        {DipoleHelp, "MaxZero-D"},    {GeneralHelp, "Sinusoidal"},
        {ArrayDataHelp, "phase"},     {ArrayGraphicsHelp, "Back"},
        {DataFiles, "DAINP"},         {DataFilesHelp, "1083"},
        {DipoleInSpace, "Other"},     {ArrayMaxima, "180.00"},
        {ZeroValues, "ph270"},        {Exit, "StartUp"},
        {PlaneImage, "lum eno"},      {ShortDipoles, "1.761"},
        {ShortDipolesHelp, "Simple"},
    };
    ui.menu("zaxis");
    ui.click("Form1.Command2");
    ui.menu("inspace");
    ui.click("Form14.Option7");
    ui.click("Form14.Command1");
    ui.menu("array");
    ui.click("Form7.Command1");

    for (const auto& [code, text] : windows) {
        for (const QString option : {"Option1", "Option2"}) {
            ui.mainWindow().context().workspace.closeAll();
            ui.state().formCode = code;
            const QString name = QString("%1-%2.pdf").arg(int(code)).arg(option);
            print(option, name);
            EXPECT_TRUE(textOf(name).contains(text)) << name.toStdString();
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
    EXPECT_FALSE(ui.get("Form19.Graph1").grab().toImage().allGray());
    print("Option2", "colour.pdf");
    EXPECT_TRUE(hasRed("colour.pdf"));
    for (const char* control : {"Form19", "Form19.Frame3", "Form19.Label20", "Form19.Option7"})
        EXPECT_EQ(background(control), Qt::white) << control;
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
}

TEST_F(Printing, AReloadedResultWindowShowsWhatWasComputedLast)
{
    ui.menu("zaxis");
    ui.click("Form1.Command2");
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
    EXPECT_TRUE(textOf("in space.pdf").contains("53.13")); // cos ξ = 2/L − 1
}

TEST_F(Printing, AFailedPrintGetsAMessage)
{
    ui.menu("zaxis");
    const FullDisk fullDisk;
    print("Option2", "page.pdf");
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("page.pdf")));
    EXPECT_FALSE(ui.exists("page.pdf"));
}

} // namespace lumeno::test
