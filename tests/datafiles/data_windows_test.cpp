/*
 * Drives the program through its windows, by menu, button and file choice, and checks what reading
 * pattern and antenna files leaves in graphs, tables, messages and folders. A pattern file read in
 * Form13 is drawn there and in Form16, while bitmaps and, through the separate program lm, GIF
 * pictures are written beside it. takeMessages yields the messages since its last call. After a
 * successful read Command1 stays disabled until Command4 clears the window, so a test that reads
 * twice must clear in between.
 */
#include "planegraph/polar_graph.h"
#include "support/lopsided.h"
#include "support/shown_pattern.h"
#include "support/window_test.h"

#include <QRadioButton>

namespace lumeno::test {

struct DataWindows : testing::Test {
    DataWindows() { ui.menu("bydata"); }

    // The converter runs as a separate program, so the pictures and its messages are complete only
    // once awaitPrograms returns.
    void readPlanes(const QString& path)
    {
        ui.clickAndChoose("Form13.Command1", path);
        ui.awaitPrograms();
    }

    const PolarPlot& plot(const QString& graph) { return ui.get<PolarGraph>(graph).plot(); }

    Driver ui;
};

TEST_F(DataWindows, APatternFileIsDrawnSavedAndShownAsOneImage)
{
    // The byte E9 is Latin-1 for é. The identifier is cut to its first six characters, so DIPOLE-1
    // is shown as DIPOLE.
    ui.clickAndChoose("Form13.Command5",
                      ui.write("antenna", "DIPOLE-1\nAnt\xE9na <i>\n1\ne 0 0 0 0 0 1"));
    ui.click("Form13.Check2");
    ui.click("Form13.Option4");
    readPlanes(ui.copyExample("example.txt"));
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    for (const QString plane : {"xoy", "yoz", "zox"}) {
        EXPECT_EQ(imageFormat(ui.path(plane + ".bmp")).left(3), "BMP");
        EXPECT_EQ(imageFormat(ui.path(plane + ".gif")), "GIF");
    }

    EXPECT_TRUE(ui.window("Form13").isMinimized());
    EXPECT_EQ(ui.text("Form16.Label1") + '|' + ui.text("Form16.Label2"), "DIPOLE|Anténa <i>");
    // The image draws the file in one-degree steps, while Form13 takes its values as nine degrees
    // apart, 360 / 9 = 40 of them, and marks them.
    EXPECT_EQ(plot("Form16.Graph2").curve.size(), 360U);
    EXPECT_EQ(plot("Form16.Graph2").stroke.width, 4);
    EXPECT_EQ(plot("Form13.Graph2").curve.size(), 40U);
    EXPECT_TRUE(plot("Form13.Graph2").markers);

    ui.click("Form13.Option3");
    EXPECT_FALSE(ui.isOpen("Form16"));
    EXPECT_FALSE(ui.window("Form13").isMinimized());
    EXPECT_FALSE(ui.isEnabled("Form13.Command1"));
    EXPECT_EQ(ui.cell("Form13.MSFlexGrid1", 61, 3), "0.816");
}

TEST_F(DataWindows, EachPlaneOfAFileReachesItsOwnGraphTableAndPictures)
{
    const Pattern& field = lopsided::structure;
    const double peak = fullScale(field, 360);
    QByteArray file;
    for (const Plane plane : mainPlanes) {
        // Both 0 and 360 degrees are written, which makes 361 lines a plane and 1083 in all. The
        // planes must come in the order the reader expects: XOY, YOZ, ZOX.
        for (int degrees = 0; degrees <= 360; ++degrees)
            file += QByteArray::number(field(inTable(plane, degrees)) / peak, 'f', 7) + '\n';
    }
    readPlanes(ui.write("in/planes.txt", file));
    expectGraphs(ui, "Form16", field);
    for (const Plane plane : mainPlanes) {
        for (const char* extension : {".bmp", ".gif"}) {
            const QString name = QString(planeName(plane)).toLower() + extension;
            expectPicture(QImage(ui.path("in/" + name)), plane, field);
        }
    }

    expectTable(ui, "Form13", field);
    expectGraphs(ui, "Form13", field);
    expectZoomViews(ui, "Form13", "Picture3", field);
}

TEST_F(DataWindows, AConverterThatFailsGetsAMessage)
{
    // A folder under the name of a picture makes the converter fail, and what it prints then has
    // to reach the message.
    QDir().mkdir(ui.path("yoz.gif"));
    readPlanes(ui.copyExample("example.txt"));
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(failureMessage(PROGRAM_FOLDER "/lm failed\n"
                                                          "Could not write yoz.gif\n"
                                                          "It is not an ordinary file.")));
}

TEST_F(DataWindows, APatternFileNamedLikeAPictureIsNotReplacedByIt)
{
    const QByteArray pattern = readFile(EXAMPLES_FOLDER "/example.txt");
    // Left out are only the picture that would replace the input and what is made from it: without
    // xoy.bmp there is no xoy.gif, while an input named zox.gif still gets all three bitmaps.
    const std::pair<QString, QStringList> cases[] = {
        // the input, and all that its folder holds
        {"xoy.bmp", {"xoy.bmp", "yoz.bmp", "yoz.gif", "zox.bmp", "zox.gif"}},
        {"zox.gif", {"xoy.bmp", "xoy.gif", "yoz.bmp", "yoz.gif", "zox.bmp", "zox.gif"}},
    };
    for (const auto& [name, files] : cases) {
        const QString file = ui.write(name.left(3) + '/' + name, pattern);
        // A read disables Command1, so the second round has to clear first.
        ui.click("Form13.Command4");
        readPlanes(file);
        EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(file, "was read")));
        EXPECT_EQ(readFile(file), pattern);
        EXPECT_TRUE(ui.isOpen("Form16"));
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files), files);
        ui.activate("Form13");
    }
}

TEST_F(DataWindows, AFileNamedLikeTheZoomPictureIsNotReplacedByIt)
{
    const std::tuple<QString, QString, QByteArray> cases[] = {
        {"Form13", "temp1.wmf", readFile(EXAMPLES_FOLDER "/example.txt")},
        {"Form19", "temp4.wmf", readFile(EXAMPLES_FOLDER "/endfire_structure.txt")},
    };
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    for (const auto& [form, name, content] : cases) {
        const QString file = ui.write(name, content);
        if (form == "Form13") {
            readPlanes(file);
            ui.activate("Form13");
        } else {
            ui.clickAndChoose("Form19.Command1", file);
            ui.click("Form19.Command2");
        }
        // Reading may leave messages of its own, and only those of the zoom count below.
        ui.takeMessages();
        ui.click(form + ".Graph1");
        EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(file, "was read")));
        EXPECT_FALSE(ui.isShown(form + ".Picture3"));
        // The content is compared after closing, so that a temporary picture deleted along with
        // its window would show up here too.
        ui.window(form).close();
        settle();
        EXPECT_EQ(readFile(file), content);
    }
}

TEST_F(DataWindows, TheWayBackFromTheImageIsNotCoveredByAMaximisedWindow)
{
    ui.menu("zaxis");
    ui.window("Form1").showMaximized();
    readPlanes(ui.copyExample("example.txt"));
    const ChildWindow& icon = ui.window("Form13");
    // childAt gives the topmost child at the centre of the icon. If another window covers it, that
    // widget is no descendant of the icon and the check fails.
    const auto isInSight = [&] {
        const QWidget* onTop = icon.parentWidget()->childAt(icon.geometry().center());
        return icon.isMinimized() && icon.isAncestorOf(onTop);
    };
    EXPECT_TRUE(isInSight());
    ui.activate("Form1");
    // Going through the normal state makes the second showMaximized a real change, now with the
    // icon already there.
    ui.window("Form1").showNormal();
    ui.window("Form1").showMaximized();
    EXPECT_TRUE(isInSight());
}

TEST_F(DataWindows, TableShowsValuesAsReadUntilClear)
{
    // Each plane is 1.256, -0.5 and 359 blank lines, together 361, and a blank line reads as 0.
    readPlanes(
        ui.write("wild.txt", QByteArray("1.256\n-0.5\n" + QByteArray(359, '\n')).repeated(3)));
    ui.click("Form13.Option1");
    // Option1 rounds to three significant digits, while Option2 below shows 1.256 in full. Values
    // above 1 or below 0 are not rescaled.
    EXPECT_EQ(ui.column("Form13.MSFlexGrid1", 1).mid(1, 3),
              QStringList({"1.26", "-0.500", "0.000"}));
    ui.click("Form13.Option2");
    EXPECT_EQ(ui.cell("Form13.MSFlexGrid1", 1, 2), "1.256");

    ui.click("Form13.Command4");
    EXPECT_EQ(ui.cell("Form13.MSFlexGrid1", 1, 2), "");
    EXPECT_FALSE(ui.get<QRadioButton>("Form13.Option2").isChecked());
    EXPECT_THAT(plot("Form13.Graph2").curve, testing::Each(0));
    EXPECT_TRUE(ui.isEnabled("Form13.Command1"));
}

TEST_F(DataWindows, RefusedFilesLeaveNothingBehind)
{
    // A table is refused at the first line it lacks, here 3, but an element file at the last line
    // it has, here 4.
    readPlanes(ui.write("short.txt", "1\n1\n"));
    ui.clickAndChoose("Form13.Command5",
                      ui.write("broken.txt", "BROKEN\nTitle\n2\ne 0 0 0 0 0 1\n"));
    ui.click("Form13.Command6");
    EXPECT_THAT(
        ui.takeMessages(),
        ElementsAre(failureWith("short.txt", "Line 3"), failureWith("broken.txt", "Line 4"),
                    Message{"No Antenna data", "Read a DAINP file first", QMessageBox::Warning}));
    EXPECT_TRUE(ui.isEnabled("Form13.Check1"));
    EXPECT_THAT(plot("Form13.Graph1").curve, testing::Each(0));

    readPlanes(ui.copyExample("example.txt"));
    // Without antenna data the two labels hold six blanks together, so nothing of the refused
    // BROKEN file is left.
    EXPECT_EQ(ui.text("Form16.Label1") + ui.text("Form16.Label2"), "      ");
}

TEST_F(DataWindows, EveryReaderAnswersAHugeFileWithoutLineEndsAtOnce)
{
    const QString sparse = ui.path("other/sparse");
    QDir().mkpath(ui.path("other"));
    QFile file(sparse);
    // Growing the file writes no data, and the gap reads as NUL bytes. 64 << 30 does not fit an
    // int, hence qint64.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 30)); // bytes
    file.close();
    // 20 MiB is longer than either limit in the table below.
    const QString ones = ui.write("other/ones", QByteArray(20 << 20, '1'));

    const std::pair<QString, const char*> readers[] = {
        {"Form13.Command1", "4 KB"},
        {"Form13.Command3", "4 KB"},
        {"Form13.Command5", "16 MB"},
        {"Form19.Command1", "16 MB"},
    };
    for (const auto& [button, longest] : readers) {
        if (button == "Form19.Command1") {
            ui.menu("shortdip");
            ui.click("Form19.Command6");
        }
        ui.clickAndChoose(button, sparse);
        EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(sparse, "Line 1: the file holds "
                                                                       "NUL bytes")));
        ui.clickAndChoose(button, ones);
        EXPECT_THAT(ui.takeMessages(),
                    ElementsAre(failureWith(ones, QString("Line 1: the line runs on beyond ") +
                                                      longest + " without a line end.")));
        EXPECT_TRUE(ui.isEnabled(button));
    }
}

TEST_F(DataWindows, WhatIsNoOrdinaryFileIsRefusedAndChangesNothing)
{
    const QString workPath = ui.state().workPath;
    // A plain open of a FIFO for reading waits until someone writes to it, which would hang the
    // window.
    const QStringList unordinary{makeFifo(ui.path("other/fifo")),
                                 makeSocket(ui.path("other/socket")), "/dev/null"};
    for (const QString button : {"Form13.Command1", "Form13.Command3", "Form13.Command5"}) {
        for (const QString& path : unordinary) {
            ui.clickAndChoose(button, path);
            EXPECT_THAT(ui.takeMessages(),
                        ElementsAre(failureWith(path, "It is not an ordinary file.")));
            EXPECT_TRUE(ui.isEnabled(button));
        }
    }
    // A converter started by mistake gets time to finish, so that its files would appear in the
    // list.
    ui.awaitPrograms();
    EXPECT_EQ(ui.state().workPath, workPath);
    // QDir::System is needed for the FIFO and the socket to be listed.
    EXPECT_THAT(
        QDir(ui.path("other")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        ElementsAre("fifo", "socket"));
    EXPECT_FALSE(ui.isOpen("Form16"));
}

TEST_F(DataWindows, ANameThatWasReadIsFreeOnceThatFileIsRenamedAway)
{
    const QByteArray structure = readFile(EXAMPLES_FOLDER "/endfire_structure.txt");
    const QString read = ui.write("in/xoy.bmp", structure);
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    // This read makes in/xoy.bmp an input, and a picture of the plane file read below would take
    // the same name.
    ui.clickAndChoose("Form19.Command1", read);
    ui.menu("bydata");
    const QString planes = ui.copyExample("example.txt", "in/");
    readPlanes(planes);
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(read, "Rename that file first.")));

    QFile::rename(read, ui.path("in/structure.txt")); // as the message advises
    ui.click("Form13.Command4");
    readPlanes(planes);
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    EXPECT_EQ(imageFormat(read).left(3), "BMP");
    EXPECT_EQ(readFile(ui.path("in/structure.txt")), structure);

    QFile::remove(ui.path("in/xoy.gif")); // the file itself stays refused under any name
    QFile::rename(ui.path("in/structure.txt"), ui.path("in/xoy.gif"));
    ui.click("Form13.Command4");
    readPlanes(planes);
    // The message gives the present name, although the file was read as xoy.bmp.
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(ui.path("in/xoy.gif"), "was read")));
    EXPECT_EQ(readFile(ui.path("in/xoy.gif")), structure);
}

TEST_F(DataWindows, ZoomIsInViewWhetherOrNotTheWindowIsMaximised)
{
    ui.click("Form13.Graph1");
    EXPECT_FALSE(ui.window("Form13").isMaximized());
    EXPECT_TRUE(ui.get("Form13").rect().contains(ui.get("Form13.Picture3").geometry()));

    ui.click("Form13.Check2");
    EXPECT_FALSE(ui.isShown("Form13.Picture3"));
    ui.click("Form13.Graph3");
    EXPECT_TRUE(ui.window("Form13").isMaximized());
}

// The test builds its own Driver because the program folder is set at construction. emptyFolder
// stands before ui so that it is removed only after the driver is gone.
TEST(DataWindowsWithoutConverter, SayWhyThereIsNoImage)
{
    const QTemporaryDir emptyFolder;
    Driver ui(Driver::Start::Ready, emptyFolder.path());
    ui.menu("bydata");
    ui.clickAndChoose("Form13.Command1", ui.copyExample("example.txt"));
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(failureMessage("Could not start " + emptyFolder.filePath("lm") +
                                           "\nThe program is missing.")));
    // The bitmaps need no converter, so they are there, but the image window stays closed.
    EXPECT_TRUE(ui.exists("zox.bmp"));
    EXPECT_FALSE(ui.isOpen("Form16"));
}

} // namespace lumeno::test
