/*
 * Drives the windows for a dipole along z and for one in any direction through their controls, and
 * compares what graphs, tables, pictures and message boxes show with figures written here or with
 * the pattern that dipoleAlong gives. Each fixture opens its window from the menu with a Driver of
 * its own. Within a test the order counts: a step starts from the length and direction that the
 * steps before it left in force. A box may show more than was computed, and many checks turn on
 * that.
 */
#include "planegraph/polar_graph.h"
#include "support/shown_pattern.h"
#include "support/textbook.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace lumeno::test {

struct DipoleOnZWindow : testing::Test {
    DipoleOnZWindow() { ui.menu("zaxis"); }
    Driver ui;
};

struct DipoleInSpaceWindow : testing::Test {
    DipoleInSpaceWindow() { ui.menu("inspace"); }

    void typeDirection(const QString& x, const QString& y)
    {
        ui.click("Form14.Option4");
        ui.enter("Form14.Text2", x);
        ui.enter("Form14.Text3", y);
    }

    // Length, x, y and z in one string, so that one comparison covers all four. A z that is not
    // negative brings a leading blank of its own, hence the two blanks in "0.500  0.624"; the z of
    // 0.866 expected below while no sign is chosen has none.
    QString boxes()
    {
        QStringList texts;
        for (const QString box : {"Text1", "Text2", "Text3", "Text4"})
            texts << ui.text("Form14." + box);
        return texts.join(' ');
    }

    Curve yOz() { return ui.get<PolarGraph>("Form14.Graph2").plot().curve; }

    /// The plane zeros that the zero values window lists, against the sign changes of the pattern.
    void expectZerosOf(Vec3 axis, double length)
    {
        const auto expectZeros = [&](const QList<int>& columns, Plane plane, int sense, int last) {
            // The numerator of the dipole's field, where the dot product is the cosine of the
            // angle ξ to the wire. It also reaches zero along the wire itself, but without
            // changing sign there, so the scan below suits axes that lie in none of the three
            // planes.
            const auto numerator = [&](double degrees) {
                return std::cos(length * pi * dot(axis, inTable(plane, sense * degrees))) -
                       std::cos(length * pi);
            };
            std::vector<double> signChanges;
            for (double degrees = 0; degrees < last; degrees += 0.01) {
                if (numerator(degrees) * numerator(degrees + 0.01) < 0)
                    signChanges.push_back(degrees + 0.005);
            }
            std::vector<double> listed;
            for (const int column : columns) {
                // Skips the two heading rows and keeps the cells with a decimal point, which drops
                // the empty ones and remarks such as "None Zero".
                for (const QString& cell :
                     ui.column("Form15.MSFlexGrid2", column).mid(2).filter("."))
                    listed.push_back(cell.toDouble());
            }
            // Pointwise also demands equal counts and the same order. A crossing is known to 0.005
            // degrees, half a step, and a listed angle is rounded to two decimals, another 0.005,
            // so 0.011 covers both.
            EXPECT_THAT(listed, testing::Pointwise(testing::DoubleNear(0.011), signChanges));
        };
        // Columns 0 and 1 together go once round the xOy plane. The others list theta from 0 to
        // 180 on one side of the z axis each, so the second half of a plane is scanned with
        // negative angles.
        expectZeros({0, 1}, Plane::XOY, +1, 360);
        expectZeros({2}, Plane::YOZ, +1, 180);
        expectZeros({3}, Plane::YOZ, -1, 180);
        expectZeros({4}, Plane::ZOX, +1, 180);
        expectZeros({5}, Plane::ZOX, -1, 180);
    }

    Driver ui;
};

TEST_F(DipoleOnZWindow, ShowsTextbookDirectivities)
{
    // The three figures are the directivity, the same in decibels, and in decibels over the
    // half-wave dipole: for length 1.0, 10 log 2.41 = 3.82, and 3.82 − 2.15 = 1.67.
    const std::pair<const char*, QStringList> cases[] = {
        {"0.5", {"1.64", "2.15", "0.00"}},
        {"1.0", {"2.41", "3.82", "1.67"}},
        {"1.25", {"3.28", "5.16", "3.01"}},
        {"0.01", {"1.50", "1.76", "-0.39"}},
    };
    for (const auto& [length, figures] : cases) {
        ui.enter("Form1.Text1", length);
        EXPECT_FALSE(ui.isOpen("Form2"));
        ui.click("Form1.Command2");
        EXPECT_EQ(ui.column("Form2.MSFlexGrid3", 1), figures);
    }
    // Reads the results of the last case, so 0.01 has to stay at the end of the list.
    EXPECT_EQ(ui.cell("Form2.MSFlexGrid2", 1, 1), "4.9 E-4"); // 1 − cos(0.01π)
}

TEST_F(DipoleOnZWindow, ATypedLengthReachesEveryGraphTableAndPicture)
{
    const Pattern dipole = dipoleAlong({0, 0, 1}, 1.7);
    ui.enter("Form1.Text1", "1.7");
    expectGraphs(ui, "Form1", dipole);
    expectTable(ui, "Form1", dipole);
    expectZoomViews(ui, "Form1", "Graph4", dipole, graphNames, zeroLineLook);

    ui.answer(ui.path("plane.bmp"));
    ui.click("Form1.Graph3", Qt::RightButton);
    expectPicture(QImage(ui.path("plane.bmp")), Plane::ZOX, dipole);
    ui.click("Form1.Graph2");
    ui.click("Form1.Graph4");
    expectPicture(ui.shown("Form1.Picture3").grab().toImage(), Plane::YOZ, dipole,
                  zeroLineLook(Plane::YOZ));
}

TEST_F(DipoleOnZWindow, ResultsAreItsOwnWhateverElseIsOpen)
{
    ui.enter("Form1.Text1", "2.0");
    ui.menu("inspace");
    ui.click("Form14.Option7");
    ui.click("Form1.Command2");
    // For length 2 the field vanishes where cos(2π cos θ) = 1, so at cos θ = 0 and ±1. The two
    // maxima mirror each other: 180 − 57 = 123.
    EXPECT_THAT(ui.column("Form2.MSFlexGrid1", 1), ElementsAre("theta", "0.00", "90.00", "180.00"));
    EXPECT_THAT(ui.column("Form2.MSFlexGrid2", 0), ElementsAre("theta", "57", "123"));
    EXPECT_THAT(ui.column("Form2.MSFlexGrid2", 1), ElementsAre("Max", "2.34", "2.34"));
    EXPECT_EQ(ui.cell("Form2.MSFlexGrid3", 0, 1), "2.53");

    ui.type("Form1.Text1", "0.7"); // without Enter
    ui.click("Form1.Command2");
    EXPECT_EQ(ui.text("Form1.Text1"), "2.000");

    ui.click("Form2.Command1");
    ui.menu("shortdip"); // another kind of result: the button waits for a new computation
    ui.click("Form1.Command2");
    EXPECT_FALSE(ui.isOpen("Form2"));
}

TEST_F(DipoleOnZWindow, TakesTypedAndScrolledLengths)
{
    const std::pair<const char*, const char*> cases[] = {{"12.5", "10.000"},
                                                         {"5", "0.500"},
                                                         {"0.0005", "0.5"},
                                                         {"0.001", "0.001"},
                                                         {"2.5", "2.500"}};
    for (const auto& [typed, shown] : cases) {
        ui.enter("Form1.Text1", typed);
        EXPECT_EQ(ui.text("Form1.Text1"), shown);
    }
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    ui.enter("Form1.Text1", "");
    EXPECT_THAT(
        ui.takeMessages(),
        ElementsAre(Message{"WRONG VALUE", "Wrong Value.\nValid Range is : [0.001, 10.000]"}));

    auto& bar = ui.get<QScrollBar>("Form1.HScroll1");
    bar.setSliderDown(true);
    // The bar counts thousandths, so 3000 is a length of 3.000. While the slider is held down the
    // label shows that length and the box keeps the old one.
    bar.setSliderPosition(3000);
    EXPECT_TRUE(ui.isShown("Form1.Label11"));
    EXPECT_EQ(ui.text("Form1.Label11") + ' ' + ui.text("Form1.Text1"), "3.000 0.500");
    bar.setSliderDown(false);
    EXPECT_FALSE(ui.isShown("Form1.Label11"));
    EXPECT_EQ(ui.get<PolarGraph>("Form1.Graph1").plot().axes[0].stroke.colour, palette::magenta);
}

TEST_F(DipoleOnZWindow, KeysMoveTheScrollBarTheWayTheyPoint)
{
    // Each key starts from the length that the key before it left, the first from 0.500, so the
    // order of the cases matters. An arrow moves by 0.001 and a page by 0.1.
    const std::pair<Qt::Key, const char*> cases[] = {
        {Qt::Key_Right, "0.501"}, {Qt::Key_Down, "0.502"}, {Qt::Key_PageDown, "0.602"},
        {Qt::Key_Left, "0.601"},  {Qt::Key_Up, "0.600"},   {Qt::Key_PageUp, "0.500"},
        {Qt::Key_End, "10.000"}};
    for (const auto& [key, length] : cases) {
        QTest::keyClick(&ui.get("Form1.HScroll1"), key);
        EXPECT_EQ(ui.text("Form1.Text1"), length);
    }
}

TEST_F(DipoleOnZWindow, TableShowsOnePlaneUntilTheLengthChanges)
{
    const QString grid = "Form1.MSFlexGrid1";
    ui.click("Form1.Option1");
    EXPECT_EQ(ui.cell(grid, 361, 0) + ' ' + ui.cell(grid, 361, 1), "360 1.000");
    ui.click("Form1.Option2");
    EXPECT_EQ(ui.cell(grid, 0, 0), "theta");
    // Rows are offset by the heading, so row 301 holds 300 degrees, which is theta 60 on the way
    // back. There the half-wave dipole gives cos(45°) / sin(60°) = 0.816.
    EXPECT_EQ(ui.cell(grid, 301, 0) + ' ' + ui.cell(grid, 301, 2), "60 0.816");
    EXPECT_EQ(ui.cell(grid, 301, 1), "");

    // Entering the length already in force keeps the table; a different one empties it and
    // releases the option.
    ui.enter("Form1.Text1", "0.5");
    EXPECT_EQ(ui.cell(grid, 301, 2), "0.816");
    ui.enter("Form1.Text1", "0.6");
    EXPECT_EQ(ui.cell(grid, 301, 2), "");
    EXPECT_FALSE(ui.get<QAbstractButton>("Form1.Option2").isChecked());
}

TEST_F(DipoleOnZWindow, ZoomGraphComesBeforeTheZoomPicture)
{
    ui.click("Form1.Option5");
    ui.click("Form1.Graph2");
    const PolarPlot& plot = ui.get<PolarGraph>("Form1.Graph4").plot();
    EXPECT_EQ(plot.zeroLines.size(), 2U);
    EXPECT_EQ(std::pair(plot.axes[0].stroke.width, plot.stroke.width), std::pair(3, 1));

    // With the zoom open, this click only puts it away; it takes a second one to show the new
    // plane. That plane lies across the wire and has no zeros to mark.
    ui.click("Form1.Graph1");
    EXPECT_FALSE(ui.isShown("Form1.Graph4"));
    ui.click("Form1.Graph1");
    EXPECT_THAT(plot.zeroLines, IsEmpty());

    ui.click("Form1.Graph4");
    EXPECT_FALSE(ui.isShown("Form1.Graph4"));
    EXPECT_TRUE(ui.isShown("Form1.Picture3"));
    EXPECT_EQ(ui.get("Form1.Picture3").width(), 500);
}

TEST_F(DipoleOnZWindow, RightClickSavesABitmapOrSaysWhyNot)
{
    ui.answer(ui.path("plane.bmp"));
    ui.click("Form1.Graph2", Qt::RightButton);
    EXPECT_EQ(imageFormat(ui.path("plane.bmp")).left(3), "BMP");
    const QByteArray saved = readFile(ui.path("plane.bmp"));

    ui.answer(ui.path("plane.bmp")); // the overwrite question is answered with No
    ui.click("Form1.Graph1", Qt::RightButton);
    EXPECT_EQ(ui.takeMessages().size(), 1U);

    ui.onMessage = answerYes;
    // Writing fails from here to the end of the test. The first message is the question whether to
    // overwrite, the second the failure, and the earlier picture must survive.
    const FullDisk fullDisk;
    ui.answer(ui.path("plane.bmp"));
    ui.click("Form1.Graph1", Qt::RightButton);
    EXPECT_THAT(ui.takeMessages(), ElementsAre(testing::_, failureWith("plane.bmp", "too large")));
    EXPECT_EQ(readFile(ui.path("plane.bmp")), saved);
}

TEST_F(DipoleInSpaceWindow, ATypedDipoleReachesEveryGraphTablePictureAndZero)
{
    typeDirection("0.48", "-0.6");
    ui.click("Form14.Check2");
    ui.enter("Form14.Text1", "2.7");
    const Vec3 axis{0.48, -0.6, -0.64};
    const Pattern dipole = dipoleAlong(axis, 2.7);
    expectGraphs(ui, "Form14", dipole);
    expectTable(ui, "Form14", dipole);
    expectZoomViews(ui, "Form14", "Picture3", dipole);

    ui.click("Form14.Command1");
    expectZerosOf(axis, 2.7);
}

TEST_F(DipoleInSpaceWindow, DerivesZAndFollowsItsSign)
{
    typeDirection("0.6", "0.5");
    EXPECT_EQ(ui.text("Form14.Text2") + ui.text("Form14.Text4"), "0.600 0.624");
    const Curve up = yOz();

    ui.click("Form14.Check2");
    EXPECT_EQ(ui.text("Form14.Text4"), "-0.624");
    EXPECT_FALSE(ui.get<QCheckBox>("Form14.Check1").isChecked());
    // The curve has 1200 points, 0.3 degrees apart, counted from the y axis, so point 100 at 30
    // degrees pairs with point 1100 at −30.
    EXPECT_NEAR(yOz()[1200 - 100], up[100], 1e-9); // mirrored in the y axis

    ui.click("Form14.Check2"); // neither sign: nothing changes
    EXPECT_EQ(ui.text("Form14.Text4"), "-0.624");
    ui.click("Form14.Check1");
    EXPECT_EQ(yOz(), up);
}

TEST_F(DipoleInSpaceWindow, ChecksYAgainstItsBound)
{
    typeDirection("0.8", "0.6");
    // The bound for y is √(1 − 0.8²) = 0.6. The bound itself is accepted and leaves z at 0; 0.601
    // is refused and empties the box.
    EXPECT_EQ(ui.text("Form14.Text4"), " 0.000");
    ui.enter("Form14.Text3", "0.601");
    EXPECT_EQ(ui.text("Form14.Text3"), "");
    ui.enter("Form14.Text2", "2");
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"WRONG VALUE", "Wrong Value.\nValid Range is: (-0.600, 0.600)"},
                            Message{"WRONG VALUE", "Wrong Value.\nValid Range is: [-1,  1]"}));
}

TEST_F(DipoleInSpaceWindow, TheKeyboardAloneEntersADirection)
{
    const auto focused = [&] { return ui.mainWindow().focusWidget(); };
    const auto enter = [&](const QString& text) {
        QTest::keyClicks(focused(), text);
        QTest::keyClick(focused(), Qt::Key_Return);
    };
    ui.click("Form14.Option6");
    expectGraphs(ui, "Form14", dipoleAlong({0, 1, 0}, 0.5));
    ui.get("Form14.Option6").setFocus();
    QTest::keyClick(focused(), Qt::Key_Down);
    settle();
    enter("0.6");
    enter("0.5");
    EXPECT_EQ(boxes(), "0.500 0.600 0.500  0.624");

    ui.enter("Form14.Text2", "2"); // refused, and so 0
    enter("0.8");
    EXPECT_EQ(boxes(), "0.500 0.000 0.800  0.600");
}

TEST_F(DipoleInSpaceWindow, AnUnfinishedDirectionIsNeverComputed)
{
    ui.enter("Form14.Text1", "1.5");
    ui.click("Form14.Command1");
    EXPECT_THAT(yOz(), IsEmpty());
    EXPECT_FALSE(ui.isOpen("Form15"));

    // A new x that does not fit the y, and a y waiting for its sign: "Z e r o" takes each back.
    typeDirection("0.6", "0.8");
    // 0.9² + 0.8² exceeds 1, so the direction is incomplete and the new length 2.5 is held back:
    // the graphs stay at 1.5 until the button restores x.
    ui.enter("Form14.Text2", "0.9");
    ui.enter("Form14.Text1", "2.5");
    expectGraphs(ui, "Form14", dipoleAlong({0.6, 0.8, 0}, 1.5));
    ui.click("Form14.Command1");
    EXPECT_EQ(boxes(), "2.500 0.600 0.800  0.000");
    expectGraphs(ui, "Form14", dipoleAlong({0.6, 0.8, 0}, 2.5));
    EXPECT_EQ(ui.column("Form15.MSFlexGrid1", 1).mid(1),
              QStringList({"0.00", "53.13", "78.46", "101.54", "126.87", "180.00"}))
        << "cos ξ = ±1, ±0.6 and ±0.2, for the length in force";
    ui.activate("Form14");

    ui.enter("Form14.Text1", "2.3");
    typeDirection("0.6", "0.5");
    // The first click makes z negative and the second leaves neither sign chosen. The x and y
    // typed next fit together, but their z of √(1 − 0.09 − 0.16) = 0.866 lacks a sign, so the
    // graphs stay as they were.
    ui.click("Form14.Check2");
    ui.click("Form14.Check2");
    ui.enter("Form14.Text2", "0.3");
    ui.enter("Form14.Text3", "-0.4");
    EXPECT_EQ(boxes(), "2.300 0.300 -0.400 0.866");
    const Vec3 shown{0.6, 0.5, -std::sqrt(0.39)};
    expectGraphs(ui, "Form14", dipoleAlong(shown, 2.3));
    ui.click("Form14.Command1");
    EXPECT_EQ(boxes(), "2.300 0.600 0.500 -0.624");
    EXPECT_TRUE(ui.get<QCheckBox>("Form14.Check2").isChecked());
    expectZerosOf(shown, 2.3);

    ui.click("Form14.Check1"); // the sign that was taken back is the one in force
    expectGraphs(ui, "Form14", dipoleAlong({0.6, 0.5, std::sqrt(0.39)}, 2.3));
}

TEST_F(DipoleInSpaceWindow, ATypedDirectionIsScaledToUnitLength)
{
    ui.enter("Form14.Text1", "9.5");
    typeDirection("0.707", "0.707");
    ui.click("Form14.Option1");
    // The typed figures have a length slightly under 1. Taken as they are, they would give cos ξ =
    // 0.99985 at 45 degrees and, with a dipole as long as 9.5, a field far from 0.000; scaled, the
    // wire points exactly there. Row 46 holds 45 degrees, after the heading.
    EXPECT_EQ(ui.cell("Form14.MSFlexGrid1", 1 + 45, 1), "0.000"); // along the wire
    EXPECT_EQ(boxes(), "9.500 0.707 0.707  0.000");
}

TEST_F(DipoleInSpaceWindow, EveryWayOfCompletingADirectionRecomputes)
{
    typeDirection("0.6", "0.5");
    ui.enter("Form14.Text2", "0.9");
    ui.enter("Form14.Text1", "2.5");
    ui.enter("Form14.Text2", "0.6");
    expectGraphs(ui, "Form14", dipoleAlong({0.6, 0.5, std::sqrt(0.39)}, 2.5));

    ui.enter("Form14.Text2", "-0.6");
    expectGraphs(ui, "Form14", dipoleAlong({-0.6, 0.5, std::sqrt(0.39)}, 2.5));

    ui.click("Form14.Check1"); // neither sign, which a z of 0 can do without
    ui.enter("Form14.Text3", "0.8");
    expectGraphs(ui, "Form14", dipoleAlong({-0.6, 0.8, 0}, 2.5));
}

TEST_F(DipoleInSpaceWindow, ZeroLeavesTheBoxesShowingTheDipoleThatItUsed)
{
    typeDirection("0.6", "0.5");
    ui.type("Form14.Text1", "3.0");
    ui.type("Form14.Text2", "0.1");
    ui.type("Form14.Text3", "0.2");
    ui.click("Form14.Command1");
    EXPECT_EQ(boxes(), "0.500 0.600 0.500  0.624");

    ui.enter("Form14.Text3", "0.9"); // refused, which empties the box
    ui.enter("Form14.Text1", "1.5");
    ui.click("Form14.Command1");
    EXPECT_EQ(boxes(), "1.500 0.600 0.500  0.624");
    EXPECT_EQ(ui.column("Form15.MSFlexGrid1", 1).mid(1),
              QStringList({"0.00", "70.53", "109.47", "180.00"})); // cos ξ = ±1/3
    EXPECT_EQ(yOz().size(), 1200U);
}

TEST_F(DipoleInSpaceWindow, ListsItsZerosUntilItIsActivatedAgain)
{
    const QString grid = "Form15.MSFlexGrid2";
    ui.click("Form14.Option7");
    ui.enter("Form14.Text1", "2.0");
    ui.click("Form14.Command1");
    // Option7 lays the wire along x. With length 2 the field vanishes along it and across it, so
    // at 0, 90, 180 and 270 in xOy, and throughout the yOz plane, where cos ξ = 0 and cos 0 = cos
    // 2π.
    EXPECT_THAT(ui.column(grid, 0), ElementsAre("xOy", "th90", "0.00", "90.00", "180.00"));
    EXPECT_THAT(ui.column(grid, 1), ElementsAre("xOy", "th90", "270.00", "", ""));
    EXPECT_THAT(ui.column(grid, 3), ElementsAre("yOz", "ph270", "Everywhere Zero", "", ""));

    ui.activate("Form14");
    EXPECT_FALSE(ui.isOpen("Form15"));
    ui.enter("Form14.Text1", "0.5");
    typeDirection("0.0", "0.6");
    ui.click("Form14.Command1");
    EXPECT_THAT(ui.column(grid, 0), ElementsAre("xOy", "th90", "None Zero"));
    EXPECT_THAT(ui.column(grid, 2), ElementsAre("yOz", "ph90", "36.87"));
    EXPECT_THAT(ui.column(grid, 5), ElementsAre("zOx", "ph180", "None Zero"));
}

} // namespace lumeno::test
