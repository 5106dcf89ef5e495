/*
 * Drives the array windows as a user would and compares what they show with patterns computed
 * separately. Data goes into Form7, whose Command1 computes the array and shows Form6 with the
 * graphs and directivities; from there Command4 leads to the zeros and maxima in Form17. Each test
 * starts with a fresh Driver and the array window opened from the menu. Labels are rounded text,
 * so the tolerances allow for the decimals shown. Several tests depend on the order of their
 * entries, because the boxes remember earlier values.
 */
#include "planegraph/polar_graph.h"
#include "support/lopsided.h"
#include "support/shown_pattern.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTableView>

namespace lumeno::test {

// The constructor opens the array window, so a test can fill in Form7 at once.
struct ArrayWindows : testing::Test {
    ArrayWindows() { ui.menu("array"); }

    // Enters the three array values and computes; the axes and the generator stay as they were.
    void show(const QString& sources, const QString& spacing, const QString& phase)
    {
        ui.enter("Form7.Text10", sources);
        ui.enter("Form7.Text9", spacing);
        ui.enter("Form7.Text11", phase);
        ui.click("Form7.Command1");
    }

    // Text that is not a number reads as 0.
    double figure(const QString& label) { return ui.text(label).toDouble(); }

    Driver ui;
};

TEST_F(ArrayWindows, LeadFromTheDataToTheMaximaAndBack)
{
    // Nothing has been entered, so these are the results of the default values: two sources half a
    // wavelength apart, in phase.
    ui.click("Form7.Command1");
    EXPECT_EQ(ui.text("Form6.Label4"), "2.00");
    EXPECT_EQ(ui.text("Form6.Label3"), "1.64");
    EXPECT_EQ(ui.text("Form6.Label5"), "2.41");
    EXPECT_EQ(ui.text("Form6.Label13"), "1.67");

    ui.click("Form6.Command4");
    // The empty first entry is the heading row.
    EXPECT_THAT(ui.column("Form17.MSFlexGrid1", 1), ElementsAre("", "0.00", "180.00"));
    EXPECT_THAT(ui.column("Form17.MSFlexGrid2", 1), ElementsAre("", "90.00"));
    EXPECT_EQ(ui.text("Form17.Label2") + ' ' + ui.text("Form17.Label12"), "2.00 1.00");

    ui.click("Form17.Command1");
    EXPECT_TRUE(ui.window("Form6").isMaximized());
    ui.click("Form6.Command1");
    EXPECT_FALSE(ui.isOpen("Form6"));
    EXPECT_TRUE(ui.mainWindow().context().workspace.isInFront(&ui.window("Form7")));
}

TEST_F(ArrayWindows, ATypedArrayReachesEveryGraphPictureAndFigure)
{
    // Ties each pattern to its three graphs and its directivity label, so that two swapped graphs
    // or labels would fail.
    struct Row {
        Pattern pattern;
        PerPlane<const char*> graphs;
        QString directivity;
    };
    const Row rows[] = {{lopsided::factor, {"Graph1", "Graph4", "Graph5"}, "Label4"},
                        {lopsided::generator, {"Graph2", "Graph6", "Graph8"}, "Label3"},
                        {lopsided::total, {"Graph3", "Graph7", "Graph9"}, "Label5"}};

    lopsided::showArray(ui);
    for (const Row& row : rows) {
        expectGraphs(ui, "Form6", row.pattern, row.graphs);
        expectZoomViews(ui, "Form6", "Picture8", row.pattern, row.graphs);
        EXPECT_NEAR(figure("Form6." + row.directivity), beamOf(row.pattern, 0.5).directivity,
                    0.007);
    }
    // 2.15 dB is the directivity of a half-wave dipole, 10 log 1.64, so this label compares the
    // total with such a dipole. The tolerance covers the rounding of both labels.
    EXPECT_NEAR(figure("Form6.Label13"), 10 * std::log10(figure("Form6.Label5")) - 2.15, 0.01);

    ui.click("Form6.Command4");
    // cos ξ = (72° m + 50°) / 252°, with the main maximum at m = 0
    EXPECT_THAT(ui.column("Form17.MSFlexGrid1", 1).mid(1),
                ElementsAre("39.66", "61.04", "95.01", "111.90", "131.20", "160.81"));
    EXPECT_THAT(ui.column("Form17.MSFlexGrid2", 1).mid(1), ElementsAre("78.56"));
}

TEST_F(ArrayWindows, EachOfTheSixMaximaHasItsOwnPlace)
{
    // Lobes so narrow that the 5° grid misses their tops, which the planes find.
    ui.enter("Form7.Text1", "8.3");
    show("17", "0.45", "-62");
    ui.click("Form6.Command4");

    // The same values as entered above, built here without the windows. They must change together.
    const Pattern factor = factorOf({17, 0.45, toRadians(-62), {0, 0, 1}});
    const Pattern generator = dipoleAlong({0, 0, 1}, 8.3);
    const std::tuple<Pattern, QString, QString> cases[] = {
        {product(factor, generator), "Label2", "Label4"},
        {factor, "Label6", "Label8"},
        {generator, "Label11", "Label12"}};
    for (const auto& [pattern, max2d, max3d] : cases) {
        // Rounding to two decimals takes up to 0.005, which leaves almost nothing for a real
        // difference, such as a maximum taken from the wrong pattern.
        EXPECT_NEAR(figure("Form17." + max2d), fullScale(pattern, 1200), 0.0051);
        EXPECT_NEAR(figure("Form17." + max3d), beamOf(pattern, 5).field, 0.0051);
    }
}

TEST_F(ArrayWindows, EachAxisOptionGivesItsOwnDirection)
{
    struct Row {
        QString ofGenerator;
        Vec3 generatorAxis;
        QString ofArray;
        Vec3 arrayAxis;
    };
    // Paired so that neither frame could take the other's direction unseen. The phase makes the
    // array factor tell an axis from its opposite; a dipole is the same both ways round.
    const Row rows[] = {{"Option1", {1, 0, 0}, "Option13", {0, -1, 0}},
                        {"Option2", {0, 1, 0}, "Option14", {0, 0, -1}},
                        {"Option9", {-1, 0, 0}, "Option8", {1, 0, 0}},
                        {"Option10", {0, -1, 0}, "Option12", {-1, 0, 0}},
                        {"Option11", {0, 0, -1}, "Option7", {0, 1, 0}},
                        {"Option3", {0, 0, 1}, "Option6", {0, 0, 1}}};
    // The boxes are named in the order x, y, z, which for the array axis is Text8, Text7, Text6.
    const auto boxes = [&](const char* x, const char* y, const char* z) {
        return ui.text(x) + ' ' + ui.text(y) + ' ' + ui.text(z);
    };
    const auto text = [](Vec3 v) {
        return QString::number(v.x) + ' ' + QString::number(v.y) + ' ' + QString::number(v.z);
    };

    // Entered once: choosing an axis must leave these values alone, or the graphs in the loop
    // would not match.
    ui.enter("Form7.Text1", "1.3");
    ui.enter("Form7.Text10", "3");
    ui.enter("Form7.Text9", "0.6");
    ui.enter("Form7.Text11", "-40");
    for (const auto& [ofGenerator, generatorAxis, ofArray, arrayAxis] : rows) {
        SCOPED_TRACE((ofGenerator + ' ' + ofArray).toStdString());
        ui.click("Form7." + ofGenerator);
        ui.click("Form7." + ofArray);
        EXPECT_EQ(boxes("Form7.Text2", "Form7.Text3", "Form7.Text4"), text(generatorAxis));
        EXPECT_EQ(boxes("Form7.Text8", "Form7.Text7", "Form7.Text6"), text(arrayAxis));

        // From the second pair on, Form6 is already open and must take the new results.
        ui.click("Form7.Command1");
        expectGraphs(ui, "Form6", factorOf({3, 0.6, toRadians(-40), arrayAxis}),
                     {"Graph1", "Graph4", "Graph5"});
        expectGraphs(ui, "Form6", dipoleAlong(generatorAxis, 1.3), {"Graph2", "Graph6", "Graph8"});
    }
}

TEST_F(ArrayWindows, MaximaWindowAlwaysShowsTheLastComputation)
{
    show("2", "10.0", "0");
    ui.click("Form6.Command4");
    // Main maxima lie at cos θ = m/10 for m = -10 to 10, which makes 21 rows and the heading.
    EXPECT_EQ(ui.column("Form17.MSFlexGrid2", 1).size(), 22);
    EXPECT_TRUE(ui.get<QTableView>("Form17.MSFlexGrid2").verticalScrollBar()->isVisible());

    // The phase between the sources stays within 10° ± 0.36°, so it reaches neither 0° nor 180°
    // and there is no maximum and no zero. The rows of the earlier array must be gone.
    show("2", "0.001", "10");
    ui.click("Form6.Command4");
    EXPECT_EQ(ui.cell("Form17.MSFlexGrid1", 1, 0), "None Zero");
    EXPECT_EQ(ui.cell("Form17.MSFlexGrid2", 1, 0), "None Main Max");
}

TEST_F(ArrayWindows, GraphicsKeepTheirStateUntilAnotherChildHasBeenActive)
{
    ui.click("Form7.Command1");
    // Clicking a graph maximises the window and shows it enlarged in Picture8.
    ui.click("Form6.Graph5");
    ui.click("Form6.Command3"); // a dialog comes and goes
    EXPECT_TRUE(ui.window("Form6").isMaximized());
    EXPECT_TRUE(ui.isShown("Form6.Picture8"));
    EXPECT_FALSE(ui.isEnabled("Form6.Command3"));

    // Back to the normal size, then large again by way of Form10: the state follows the clicks
    // while no other child window is active.
    ui.click("Form6.Command2");
    EXPECT_FALSE(ui.window("Form6").isMaximized());
    EXPECT_FALSE(ui.isShown("Form6.Picture8"));
    ui.click("Form10.Picture1");
    EXPECT_TRUE(ui.window("Form6").isMaximized());

    // Form4 becomes the active child, after which Form6 comes back at its normal size.
    ui.menu("general");
    EXPECT_FALSE(ui.window("Form4").isMaximized());
    ui.activate("Form6");
    EXPECT_FALSE(ui.window("Form6").isMaximized());
}

TEST_F(ArrayWindows, PhaseBoxShowsThePhaseInForce)
{
    // The order matters, since an entry can depend on the one before. -12.5 is ignored and leaves
    // -179 in force, while 12.5 gives 0 both times. The first 1.5 is shown as 2 and the second as
    // 1.5.
    const std::pair<const char*, const char*> cases[] = {{"-179", "-179"}, {"-12.5", "-179"},
                                                         {"12.5", "0"},    {"12.5", "0"},
                                                         {"1.5", "2"},     {"1.5", "1.5"}};
    for (const auto& [typed, shown] : cases) {
        ui.enter("Form7.Text11", typed);
        EXPECT_EQ(ui.text("Form7.Text11"), shown) << typed;
    }
    EXPECT_THAT(ui.takeMessages(), IsEmpty());

    // Out of range or empty, unlike the entries above, these bring a message and the default
    // value.
    ui.enter("Form7.Text11", "181");
    ui.enter("Form7.Text10", "");
    EXPECT_EQ(ui.text("Form7.Text11") + ' ' + ui.text("Form7.Text10"), "0 2");
    EXPECT_THAT(
        ui.takeMessages(),
        ElementsAre(Message{"WRONG VALUE", "Wrong Value.\nValid Range is Integers: (-180, 180]"},
                    Message{"WRONG VALUE", "Wrong Value.\nValid Range is Integers: [2, 30]"}));
}

TEST_F(ArrayWindows, BoxesShowWhatWasComputed)
{
    ui.click("Form7.Option4");
    ui.enter("Form7.Text2", "0.707");
    ui.enter("Form7.Text3", "-0.707");
    ui.click("Form7.Option5");
    ui.enter("Form7.Text8", "0.6");
    ui.enter("Form7.Text7", "0.5");

    // Text that was typed but not entered must not count. The results below still come from 0.707,
    // and the box shows that value again.
    ui.type("Form7.Text2", "0.1");
    ui.enter("Form7.Text7", "0.9"); // refused, which empties the box
    ui.type("Form7.Text9", "0.7");
    ui.type("Form7.Text10", "");
    ui.click("Form7.Command1");
    EXPECT_EQ(ui.text("Form7.Text2") + ' ' + ui.text("Form7.Text7"), "0.707 0.500");
    // Point 600 lies at 180°, as the points are 0.3° apart. The typed components have a length of
    // 0.99985, not 1, which would leave a small field there.
    const Curve& generator = ui.get<PolarGraph>("Form6.Graph2").plot().curve;
    EXPECT_NEAR(generator[600], 0, 1e-6); // along its wire, if that is of unit length
    EXPECT_EQ(ui.text("Form7.Text9") + ' ' + ui.text("Form7.Text10"), "0.500 2");
}

TEST_F(ArrayWindows, TypedDirectionsMustBeComplete)
{
    // With x = 0.6, y may reach 0.8 at most, because 0.36 + 0.64 = 1. The refused 0.9 leaves the
    // axis incomplete, so computing fails and no graphs open.
    ui.click("Form7.Option5");
    ui.enter("Form7.Text8", "0.6");
    ui.enter("Form7.Text7", "0.9");
    ui.click("Form7.Command1");
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"", "Error number.\nValid Number: in (-0.800,0.800)"},
                            failureWith("array axis")));
    EXPECT_FALSE(ui.isOpen("Form6"));

    // With x = 0.6 and y = 0, z can be 0.8 or -0.8, and the check boxes choose the sign.
    ui.enter("Form7.Text7", "0.0");
    ui.click("Form7.Check4"); // unchecking one sign checks the other
    EXPECT_EQ(ui.text("Form7.Text6"), "-0.800");
    show("10", "0.25", "-108");
    // The directivity of the factor alone does not depend on the axis, so it is the one found for
    // the same array along z.
    EXPECT_EQ(ui.text("Form6.Label4"), "17.79");
    const Curve& zOx = ui.get<PolarGraph>("Form6.Graph5").plot().curve;
    // The axis (0.6, 0, -0.8) lies acos(-0.8) = 143.13° from z, and the curve starts 90° before z.
    // The end-fire beam is therefore near point 233.13/0.3 = 777.
    EXPECT_NEAR(0.3 * double(std::ranges::max_element(zOx) - zOx.begin()), 90 + 143.13, 0.3);

    ui.click("Form7.Command3");
    EXPECT_EQ(ui.text("Form7.Text6") + ' ' + ui.text("Form7.Text11"), "1 0");
    EXPECT_TRUE(ui.get<QCheckBox>("Form7.Check4").isChecked());
    EXPECT_FALSE(ui.isEnabled("Form7.Check4"));
}

TEST_F(ArrayWindows, VeryManyZerosGetTheirWarnings)
{
    // m runs from -100 to 100, which is 201 values, less the 21 multiples of 10 that are main
    // maxima.
    show("10", "10.0", "0"); // 180 zeros
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    const auto firstAxis = [&](const char* graph) {
        return ui.get<PolarGraph>(graph).plot().axes[0].stroke.colour;
    };
    // The factor and the total, which have the many zeros, get magenta axes; the generator keeps
    // light blue.
    EXPECT_EQ(firstAxis("Form6.Graph1"), palette::magenta);
    EXPECT_EQ(firstAxis("Form6.Graph2"), palette::lightBlue);
    EXPECT_EQ(firstAxis("Form6.Graph3"), palette::magenta);

    // 221 values less 21 maxima make 200 zeros, enough for both warnings. The 3D view is refused,
    // so its button stays enabled.
    show("11", "10.0", "0");
    ui.click("Form6.Command3");
    const QString reason = "\n \nDue to ANY 800x600\n \nDisplay Finite Capabilities!!";
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"Distorted Image!!", "Distorted Image" + reason},
                            Message{"Impossible 3D Representation!!", "Impossible" + reason}));
    EXPECT_TRUE(ui.isEnabled("Form6.Command3"));
}

} // namespace lumeno::test
