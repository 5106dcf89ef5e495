/*
 * Checks polar plots by their pixels, and the enlarged view by its effect on windows and files.
 * The plot tests draw a few chosen samples, grab the widget as an image and look up colours along
 * rays from its centre. The zoom tests drive the program through menus and clicks on named
 * controls, and follow the picture's size, its visibility and the file that opening it writes.
 */
#include "planegraph/polar_graph.h"
#include "support/shown_pattern.h"
#include "support/window_test.h"

#include <QScrollArea>

namespace lumeno::test {
namespace {

/// The colour at a screen angle and a fraction of the way from the centre to the edge.
QColor colourAt(const QImage& image, double degrees, double fraction)
{
    // Both axes are scaled by the width, so the image must be square. Rows count downwards, hence
    // the minus for y.
    const double radius = fraction * image.width() / 2;
    return image.pixelColor(int(image.width() / 2.0 + radius * std::cos(toRadians(degrees))),
                            int(image.width() / 2.0 - radius * std::sin(toRadians(degrees))));
}

} // namespace

TEST(PolarGraph, DrawsRaysAndCurveInThePlanesColours)
{
    // One sample per degree, and a single one that is not zero: the curve runs out along 100
    // degrees and straight back to the centre.
    Curve spike(360, 0.0);
    spike[100] = 1;
    PolarGraph graph(nullptr, "Graph1", {0, 0, 6000, 6000});
    graph.setLineWidth(4);
    for (const Plane plane : mainPlanes) {
        graph.plotPlane(plane, spike);
        const QImage image = graph.grab().toImage();
        const Look look = planeLook(plane);
        EXPECT_EQ(colourAt(image, 100, 0.6), look.curve) << planeName(plane);
        for (const AxisRay& axis : look.axes)
            EXPECT_EQ(colourAt(image, axis.degrees, 0.6), axis.colour) << planeName(plane);
        // 80 degrees mirrors the spike about the vertical, so a curve drawn the wrong way round
        // would show here.
        EXPECT_EQ(colourAt(image, 80, 0.6), Qt::white);

        graph.plotPlane(plane, spike, {.longAntenna = true});
        EXPECT_EQ(colourAt(graph.grab().toImage(), look.axes[0].degrees, 0.6), palette::magenta);
    }
    graph.setMonochrome(true);
    EXPECT_TRUE(graph.grab().toImage().allGray());
}

TEST(PolarGraph, WildValuesStayOnThePage)
{
    PolarGraph graph(nullptr, "Graph1", {0, 0, 3120, 3120});
    graph.setLineWidth(4);
    // Eight samples lie 45 degrees apart: 1e38 at 0, the infinities at 135 and 180, and 0.5 at
    // 225.
    graph.plotPlane(Plane::YOZ, {1e38, -1e38, NAN, INFINITY, -INFINITY, 0.5, 0, 0},
                    {.markers = true});

    // What is too large runs to the edge, and what is negative or no number stays at the centre.
    const QImage image = graph.grab().toImage();
    EXPECT_EQ(colourAt(image, 0, 0.98), palette::lightBlue);
    // Towards a corner the page reaches 1.41 half-widths, so 1.3 still lies on it: 1.3 times cos
    // 45 is 0.92.
    EXPECT_EQ(colourAt(image, 135, 1.3), palette::lightBlue);
    EXPECT_EQ(colourAt(image, 225, 0.3), palette::lightBlue);
    for (const int degrees : {45, 90, 180, 225, 270})
        EXPECT_NE(colourAt(image, degrees, 0.6), palette::lightBlue) << degrees;
    EXPECT_FALSE(QString(graph.scalablePicture()).contains(QRegularExpression(R"(nan|inf\b|e\+)")));
}

TEST(ZoomView, StepsInAndOutAndDeletesItsFile)
{
    Driver ui;
    ui.menu("inspace");
    ui.click("Form14.Graph2");
    EXPECT_TRUE(ui.window("Form14").isMaximized());
    EXPECT_TRUE(ui.exists("temp2.wmf"));

    // Each width is noted before its click, so seven clicks show six sizes and the last one twice:
    // at the largest, a click changes nothing.
    std::vector<int> sides;
    for (int i = 0; i < 7; ++i) {
        sides.push_back(ui.get("Form14.Picture3").width());
        ui.click("Form14.Picture3");
    }
    EXPECT_THAT(sides, ElementsAre(334, 501, 667, 834, 1668, 3337, 3337));

    // Five steps lead from the largest of the six sizes back to the smallest, which is still
    // shown; it takes a sixth to close the view.
    for (int i = 0; i < 5; ++i)
        ui.click("Form14.Picture3", Qt::RightButton);
    EXPECT_TRUE(ui.isShown("Form14.Picture3"));
    ui.click("Form14.Picture3", Qt::RightButton);
    EXPECT_FALSE(ui.isShown("Form14.Picture3"));
    EXPECT_FALSE(ui.exists("temp2.wmf"));
}

TEST(ZoomView, OpensInSightInAScrolledWindow)
{
    Driver ui;
    ui.menu("zaxis");
    ui.window("Form1").resize(500, 420);
    auto* scroller = ui.window("Form1").findChild<QScrollArea*>();
    scroller->ensureWidgetVisible(&ui.get("Form1.Graph2"));
    ui.click("Form1.Graph2");
    // The visible region is what no parent clips, so it equals the whole rectangle just when the
    // view is scrolled fully into sight.
    EXPECT_EQ(ui.get("Form1.Graph4").visibleRegion(), ui.get("Form1.Graph4").rect());

    ui.mainWindow().setFixedSize(500, 450); // as on a desktop that does not maximise it
    ui.menu("inspace");
    ui.click("Form14.Graph3");
    EXPECT_EQ(ui.get("Form14.Picture3").visibleRegion(), ui.get("Form14.Picture3").rect());
}

TEST(ZoomView, OtherClicksHideItAndKeepTheFileUntilTheWindowCloses)
{
    Driver ui;
    ui.menu("inspace");
    for (const QString control : {"", ".Graph1", ".Frame2", ".Text1", ".Option7", ".Option9"}) {
        ui.click("Form14.Graph3");
        ASSERT_TRUE(ui.isShown("Form14.Picture3"));
        ui.click("Form14" + control);
        EXPECT_FALSE(ui.isShown("Form14.Picture3")) << control.toStdString();
    }
    EXPECT_TRUE(ui.exists("temp2.wmf"));
    ui.window("Form14").close();
    EXPECT_FALSE(ui.exists("temp2.wmf"));
}

TEST(ZoomView, LeavesOtherPeoplesFilesAlone)
{
    Driver ui;
    const QString theirs = ui.write("temp4.wmf", "theirs");
    ui.menu("shortdip");
    ui.window("Form19").close();
    EXPECT_TRUE(ui.exists("temp4.wmf"));

    // The view's file name is now a symbolic link to the other file, which writing through the
    // link would overwrite.
    QFile::link(theirs, ui.path("temp2.wmf"));
    ui.menu("inspace");
    ui.click("Form14.Graph1");
    EXPECT_EQ(readFile(theirs), "theirs");
}

TEST(ZoomView, NeverReplacesNorDeletesAFileThatAnyWindowRead)
{
    struct Case {
        QString readerMenu;
        QString reader;
        QString name;
        QByteArray content;
        QString zoomMenu;
        QStringList clicks; ///< that open the zoom view
    };
    const QByteArray wires = "2\n1, 0, 0, -1\n2, 0, 0, 1\n1\n1, 1, 2\n1\n";
    // In each case a window reads a file with the very name that a zoom view would write: the
    // first reads and zooms in one window, the others in two.
    const Case cases[] = {
        {"bydata", "Form13.Command5", "temp1.wmf", wires, "bydata", {"Form13.Graph2"}},
        {"shortdip",
         "Form19.Command1",
         "temp0.wmf",
         readFile(EXAMPLES_FOLDER "/endfire_structure.txt"),
         "zaxis",
         {"Form1.Graph1", "Form1.Graph4"}},
        {"bydata",
         "Form13.Command1",
         "temp2.wmf",
         readFile(EXAMPLES_FOLDER "/example.txt"),
         "inspace",
         {"Form14.Graph3"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        Driver ui;
        const QString file = ui.write(test.name, test.content);
        ui.menu(test.readerMenu);
        if (test.readerMenu == "shortdip")
            ui.click("Form19.Command6");
        ui.clickAndChoose(test.reader, file);
        ui.awaitPrograms();
        // Drops what the reading itself reported, so that the list below holds the zoom view's
        // refusal alone.
        ui.takeMessages();

        ui.menu(test.zoomMenu);
        for (const QString& graph : test.clicks)
            ui.click(graph);
        EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(file, "was read in this run")));
        const QString form = test.clicks[0].section('.', 0, 0);
        EXPECT_FALSE(ui.isShown(form + ".Picture3"));
        ui.window(form).close();
        settle();
        EXPECT_EQ(readFile(file), test.content);
    }

    Driver ui; // the view's own file, once somebody has read it
    ui.menu("bydata");
    ui.click("Form13.Graph2");
    ASSERT_TRUE(ui.isShown("Form13.Picture3"));
    ui.clickAndChoose("Form13.Command1", ui.path("temp1.wmf"));
    // The reading fails at the first line, yet it counts: the file outlives the window.
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("temp1.wmf", "Line 1")));
    ui.window("Form13").close();
    settle();
    EXPECT_TRUE(ui.exists("temp1.wmf"));
}

TEST(ZoomView, StaysClosedWithAMessageIfItsFileCannotBeWritten)
{
    Driver ui;
    // A folder under the file's name makes the write fail.
    QDir().mkdir(ui.path("temp2.wmf"));
    ui.menu("inspace");
    ui.click("Form14.Graph1");
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("temp2.wmf")));
    EXPECT_FALSE(ui.isShown("Form14.Picture3"));
    EXPECT_FALSE(ui.window("Form14").isMaximized());
}

} // namespace lumeno::test
