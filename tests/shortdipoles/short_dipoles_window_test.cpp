/*
 * Drives the short dipole window through its controls, as a user would, and checks what it then
 * shows: labels, tables, graphs, saved pictures and messages. The usual path is to clear with
 * Command6, read a structure file with Command1, evaluate with Command2 and then look at the
 * figures. That order matters, since the window opens on a structure of its own with Command1 and
 * Command2 disabled. Expected values come from the same field computed beside the window, or from
 * numbers worked out beforehand.
 */
#include "planegraph/polar_graph.h"
#include "support/lopsided.h"
#include "support/shown_pattern.h"
#include "support/window_test.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace lumeno::test {

struct ShortDipolesWindow : testing::Test {
    // GoogleTest builds a new fixture for each test, so no structure, frequency or message carries
    // over from one test to another.
    ShortDipolesWindow() { ui.menu("shortdip"); }

    // Works only while Command1 is enabled, so a test clears the window first. The file has the
    // same name each time, so a later call replaces the earlier text.
    void read(const QByteArray& file)
    {
        ui.clickAndChoose("Form19.Command1", ui.write("structure.txt", file));
    }

    // Joins two tables into one list of six: directivity, the same in dBi, that less 2.15, the
    // full scale of the field, then θ and φ of the peak in degrees.
    QStringList figures()
    {
        return ui.column("Form19.MSFlexGrid3", 1) + ui.column("Form19.MSFlexGrid2", 1);
    }

    Driver ui;
};

TEST_F(ShortDipolesWindow, OpensOnTheBuiltInDipole)
{
    // The first three hang together: 10 · log10(1.5) = 1.761, and 1.761 - 2.15 = -0.389.
    EXPECT_THAT(figures(), ElementsAre("1.500", "1.761", "-0.389", "0.100", "90.0", "0.0"));
    EXPECT_EQ(ui.cell("Form19.MSFlexGrid1", 31, 3), "0.500"); // sin 30°
    EXPECT_EQ(ui.text("Form19.Label4"), "Short Dipole : L <=  .1 [m]");
    for (const QString control : {"Command1", "Command2", "Command7", "Text1", "HScroll1"})
        EXPECT_FALSE(ui.isEnabled("Form19." + control));
}

TEST_F(ShortDipolesWindow, ClearLeavesNothingOfTheLastStructure)
{
    ui.click("Form19.Command6");
    // Differs from the 300 that clearing brings back, so that the check of Text1 below can fail.
    ui.type("Form19.Text1", "450");
    ui.clickAndChoose("Form19.Command1", ui.write("in/two.txt", "2\n1 .1 1 0 0 0 0 0 0 1\n"
                                                                "2 .05 .5 -40 .2 0 0 1 0 0\n"));
    ui.click("Form19.Command2");
    ui.click("Form19.Option2");
    // Without a filled table here, the checks for empty cells below would pass even if clearing
    // did nothing.
    ASSERT_NE(ui.cell("Form19.MSFlexGrid1", 1, 2), "");

    ui.click("Form19.Command6");
    EXPECT_EQ(ui.text("Form19.Text1"), "300");
    EXPECT_EQ(ui.text("Form19.Label4"), "Short Dipole : L <=  .1 [m]");
    // The folder of the last file outlives the clearing, though the file's name goes.
    EXPECT_EQ(ui.text("Form19.Label20"), ui.path("in/"));
    EXPECT_THAT(figures(), testing::Each(""));
    // mid(1) leaves out the first row, which is not expected to be empty.
    EXPECT_THAT(ui.column("Form19.MSFlexGrid1", 2).mid(1), testing::Each(""));
    EXPECT_FALSE(ui.get<QRadioButton>("Form19.Option2").isChecked());
    for (const char* graph : {"Form19.Graph1", "Form19.Graph2", "Form19.Graph3"})
        EXPECT_THAT(ui.get<PolarGraph>(graph).plot().curve, IsEmpty()) << graph;
    for (const QString control :
         {"Command1", "Command2", "Command4", "Command5", "Command7", "Text1"})
        EXPECT_TRUE(ui.isEnabled("Form19." + control));
}

TEST_F(ShortDipolesWindow, TakesTheFrequencyAtEveryKeystroke)
{
    ui.click("Form19.Command6");
    auto& box = ui.get<QLineEdit>("Form19.Text1");
    // Selects the 3 of 300, so the keys give 200 and then 2400. Were the text rewritten or the
    // cursor moved after the first key, the second would land elsewhere.
    box.setSelection(0, 1);
    QTest::keyClicks(&box, "24");
    EXPECT_EQ(box.text(), "2400");

    // The limit is 30 over the rounded frequency, a tenth of the wavelength in metres: 3.5 is
    // taken as 4, and 30 / 4 = 7.5. Halves go to the even number, so 2.5 becomes 2 and gives 15.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"450", "450", " .0667"},    {"3.5", "4", " 7.5"},       {"2.5", "2", " 15"},
        {"433.92", "434", " .0691"}, {"13.56", "14", " 2.1429"}, {"10000", "10000", " .003"}};
    for (const auto& [typed, taken, limit] : cases) {
        ui.type("Form19.Text1", typed);
        // The label already follows the rounded value while the box keeps what was typed; Return
        // then puts the rounded value in the box.
        EXPECT_EQ(box.text(), typed);
        EXPECT_EQ(ui.text("Form19.Label4"), QString("Short Dipole : L <= %1 [m]").arg(limit));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text(), taken);
    }
    for (const char* typed : {"10001", "", "0"}) {
        ui.type("Form19.Text1", typed);
        EXPECT_EQ(ui.text("Form19.Text1"), "300");
        EXPECT_THAT(ui.takeMessages(),
                    ElementsAre(Message{"Invalid Frequency Value",
                                        "10000 [MHz] is the maximum valid frequency"}));
    }
}

TEST_F(ShortDipolesWindow, EvaluatesAFileAtTheChosenFrequency)
{
    ui.click("Form19.Command6");
    ui.type("Form19.Text1", "149.6");
    // At 150 MHz, 0.5 m along y is a quarter wavelength, whose 90° make up for the phase of -90°
    // towards +y. The two fields add there, hence the peak at θ 90° and φ 90°.
    read("2\n1 .2 1 0 0 0 0 0 0 1\n2 .2 1 -90 0 .5 0 0 0 1\n"); // a cardioid at 2 m
    EXPECT_EQ(ui.text("Form19.Label20"), ui.path("structure.txt"));
    EXPECT_EQ(ui.text("Form19.Text1"), "150");
    EXPECT_FALSE(ui.isEnabled("Form19.Text1"));

    ui.click("Form19.Command5");
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"No Radiation Pattern data", "Evaluate Radiation Pattern first",
                                    QMessageBox::Warning}));
    ui.click("Form19.Command2");
    // The fourth figure is the sum of both dipoles: 0.2 m over a wavelength of 2 m is 0.1 for
    // each, so 0.2 together.
    EXPECT_THAT(figures(), ElementsAre("3.000", "4.771", "2.621", "0.200", "90.0", "90.0"));
    EXPECT_FALSE(ui.isEnabled("Form19.Command2"));
}

TEST_F(ShortDipolesWindow, AFileReachesEveryGraphTablePictureAndFigure)
{
    const Pattern& field = lopsided::structure;
    lopsided::showStructure(ui);
    expectGraphs(ui, "Form19", field);
    expectTable(ui, "Form19", field);
    expectZoomViews(ui, "Form19", "Picture3", field);

    // The mean at whole degrees, and the peak between them.
    const Beam grid = beamOf(field, 1);
    const auto [peak, direction] =
        hillTop(field, directionAt(toRadians(grid.theta), toRadians(grid.phi)), 1);
    // Directivity goes with the square of the field, so the grid's value is scaled to the higher
    // peak while its mean stays. A peak 1 % higher would raise it by a factor of 1.0201.
    const double directivity = grid.directivity * std::pow(peak / grid.field, 2);
    const double dBi = 10 * std::log10(directivity);
    const auto [theta, phi] = anglesOf(direction);
    const double expected[] = {directivity, dBi, dBi - 2.15, fullScale(field, 1200), theta, phi};
    // Four figures are shown to three decimals and the angles to one, so each may be off by half
    // its last digit, with a little slack.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(figures()[i].toDouble(), expected[i], i < 4 ? 0.00051 : 0.051) << i;

    // The menu takes two answers, the number of the graph counted from 1 in the order of
    // mainPlanes and then the file name; a right click on a graph needs just the name.
    for (int number = 1; const Plane plane : mainPlanes) {
        const QString name = ui.path(planeName(plane));
        ui.answer(name + " by click.bmp");
        ui.click(QString("Form19.") + graphNames[plane], Qt::RightButton);
        expectPicture(QImage(name + " by click.bmp"), plane, field);

        ui.answer(QString::number(number++));
        ui.answer(name + " by menu.bmp");
        ui.menu("mnsave");
        expectPicture(QImage(name + " by menu.bmp"), plane, field);
    }
}

/// A structure file of dipoles along +z, half a metre apart from the origin along a line, each
/// phased for a cone at the angle from the line that has that cosine.
QByteArray lineFile(int count, Vec3 line, double length, double cosine)
{
    QByteArray file = QByteArray::number(count) + '\n';
    for (int k = 0; k < count; ++k) {
        const Vec3 centre = line * (0.5 * k);
        // The phase counts 360° per metre, so it holds for a wavelength of 1 m, at 300 MHz. The
        // remainder keeps it within ±180°: for a cosine of -0.218, the sixth dipole's 196.2° is
        // written as about -163.8°. Numbering starts at 1, as a file out of sequence is refused.
        for (const double number :
             {double(k + 1), length, 1.0, std::remainder(-360 * 0.5 * k * cosine, 360), centre.x,
              centre.y, centre.z, 0.0, 0.0, 1.0})
            file += QByteArray::number(number, 'g', 12) + ' ';
        file += '\n';
    }
    return file;
}

TEST_F(ShortDipolesWindow, ShowsTheTopOfALinesCrestAndTheFirstOfARing)
{
    // Along x, its cone 102.59° from +x: D by a fine brute force, at θ 90° and φ 102.6° or its
    // mirror, the first; Emax2D the dipoles' sum, on xOy. Along z, its cone 30.5° from +z: the
    // same at every φ, D and θ from the closed form of its array factor, φ 0 as the first.
    const std::tuple<QByteArray, QStringList> cases[] = {
        {lineFile(48, {1, 0, 0}, 0.03, std::cos(toRadians(102.59))),
         {"91.180", "19.599", "17.449", "1.440", "90.0", "102.6"}},
        {lineFile(8, {0, 0, 1}, 0.01, std::cos(toRadians(30.5))),
         {"8.054", "9.060", "6.910", "0.044", "35.3", "0.0"}},
    };
    for (const auto& [file, shown] : cases) {
        // Clearing makes Command1 usable again for the second file and sets the 300 MHz that
        // lineFile counts on.
        ui.click("Form19.Command6");
        read(file);
        ui.click("Form19.Command2");
        // The ring peaks at 35.3° rather than on its cone of 30.5°, because a dipole along z
        // radiates as sin θ, which draws the top away from the axis.
        EXPECT_EQ(figures(), shown);
    }
}

TEST_F(ShortDipolesWindow, ARefusedFileLeavesNoStructure)
{
    ui.click("Form19.Command6");
    read("");
    read("2\n1 .1 1 0 0 0 0 0 0 1\n3 .1 1 0 0 0 0 0 0 1\n");
    read("2\n1 .1 1 0 0 0 0 0 0 1\n2 .1 <b>\n");
    ui.click("Form19.Command1"); // cancelled
    ui.click("Form19.Command2");
    // Five steps leave four messages, in order, since the cancelled choice gives none. The last
    // one shows that none of the refused files left dipoles to evaluate.
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"Lumeno", "Your file contains no data", QMessageBox::NoIcon},
                            Message{"Wrong Sequence", "Wrong sequence of short dipoles!"},
                            failureWith("structure.txt", "Line 3", "<b>"),
                            Message{"No Antenna Input", "Read Antenna data first"}));
    EXPECT_EQ(ui.text("Form19.Label20"), ui.path("structure.txt"));
}

TEST_F(ShortDipolesWindow, WhatIsNoOrdinaryFileIsRefusedAndTheEarlierOneStays)
{
    const QStringList unordinary{makeFifo(ui.path("other/fifo")),
                                 makeSocket(ui.path("other/socket")), "/dev/null"};
    // Tries each path with the given button and checks that the shown path, the working folder and
    // the button stay as they were.
    const auto refuse = [&](const QString& button) {
        const QString shownPath = ui.text("Form19.Label20");
        const QString workPath = ui.state().workPath;
        for (const QString& path : unordinary) {
            ui.clickAndChoose(button, path);
            EXPECT_THAT(ui.takeMessages(),
                        ElementsAre(failureWith(path, "It is not an ordinary file.")));
            EXPECT_EQ(ui.text("Form19.Label20"), shownPath);
            EXPECT_EQ(ui.state().workPath, workPath);
            EXPECT_TRUE(ui.isEnabled(button));
        }
    };
    ui.click("Form19.Command6");
    refuse("Form19.Command1");

    // A link to an ordinary file is accepted, and the label shows the link's own path, not its
    // target's.
    const QString link = ui.path("in/link.txt");
    QFile::link(ui.copyExample("endfire_structure.txt", "in/"), link);
    ui.clickAndChoose("Form19.Command1", link);
    refuse("Form19.Command7");
    EXPECT_EQ(ui.text("Form19.Label20"), link);
    // Evaluating without a message shows that the structure read through the link outlasted the
    // refusals.
    ui.click("Form19.Command2");
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    EXPECT_FALSE(ui.isEnabled("Form19.Command2"));
}

TEST_F(ShortDipolesWindow, AVanishingFieldShowsNothingOfTheLastOne)
{
    ui.click("Form19.Command6");
    // Two equal dipoles at one place in opposite phase cancel in every direction, so the integral
    // is zero and no directivity can be formed.
    read("2\n1 .1 1 0 0 0 0 0 0 1\n2 .1 1 180 0 0 0 0 0 1\n");
    ui.click("Form19.Command2");
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"Wrong Integration", "W R O N G  Value of Integral"}));
    EXPECT_THAT(figures(), testing::Each(""));
    EXPECT_THAT(ui.get<PolarGraph>("Form19.Graph1").plot().curve, IsEmpty());
}

TEST_F(ShortDipolesWindow, AWarningOfThousandsOfPlacesFitsTheScreen)
{
    QByteArray file = "32767\n";
    // At 300 MHz the limit is 0.1 m, so a length of 0.5 m puts every one of the 32767 dipoles into
    // the warning.
    for (int place = 1; place <= 32767; ++place)
        file += QByteArray::number(place) + " .5 1 0 0 0 0 0 0 1\n";

    // Set before the file is read, so that the box is measured while it is open. The list must
    // reach the last place in the detailed text without making the box itself grow.
    ui.onMessage = [](QMessageBox& box) {
        EXPECT_LT(box.height(), 600);
        EXPECT_LE(box.width(), box.screen()->size().width());
        EXPECT_TRUE(box.detailedText().endsWith(" 32767  "));
    };
    ui.click("Form19.Command6");
    read(file);
    EXPECT_EQ(ui.takeMessages().size(), 1U);
    // Command1 is disabled once a structure is held, so the warning did not refuse the file.
    EXPECT_FALSE(ui.isEnabled("Form19.Command1"));
}

} // namespace lumeno::test
