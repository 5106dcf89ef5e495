/*
 * Exports patterns and geometries from the windows and checks the scenes, pages and JPEGs, with
 * shell scripts playing the viewer and the converter. An export writes its files, starts the
 * viewer and goes on in the background; a test steers that viewer through viewer.do and calls
 * awaitPrograms before it looks at the results. The Export fixture keeps the scripts, the driver
 * and the folder that its helpers look in, so folder has to be set before they are used. Later
 * tests cover retries, viewers open side by side, and files read that no output may replace.
 */
#include "support/lopsided.h"
#include "support/shown_pattern.h"
#include "support/window_test.h"

#include <map>

namespace lumeno::test {
namespace {

/// A viewer that notes what it was given, and then does what the test writes into "viewer.do".
constexpr char viewerScript[] = R"(
echo "$*" >> arguments.log
while [ ! -e viewer.do ] && [ -e arguments.log ]; do sleep 0.02; done
cp "$2" "seen-$2"
. ./viewer.do)";

// The rename puts the whole picture in place at once, so a half-copied mview3d.png is never seen,
// and "saved" is printed after it, when the picture is there to be read.
constexpr char saveSnapshot[] =
    R"(cp "$snapshot" draft.png && mv draft.png mview3d.png; echo saved)";

/// Whether a JPEG shows a colour, as near as its coding can.
bool showsColour(const QString& jpeg, QColor colour)
{
    const QColor shown = QImage(jpeg).pixelColor(9, 9);
    return std::abs(shown.red() - colour.red()) <= 8 &&
           std::abs(shown.green() - colour.green()) <= 8 &&
           std::abs(shown.blue() - colour.blue()) <= 8;
}

} // namespace

struct Export : testing::Test {
    QString output(const QString& name) const { return ui.path(folder + name); }
    // The viewer script loops until viewer.do exists and then runs it as shell commands, so
    // writing it releases a viewer that is waiting. The file stays, and later viewers in that
    // folder run it straight away unless a test removes it.
    void letViewer(const char* command) { ui.write(folder + "viewer.do", command); }

    /// Lets the user save a snapshot, and checks all that an export must leave.
    void finish(const QString& scene, const QString& jpeg)
    {
        letViewer(saveSnapshot);
        ui.awaitPrograms();
        EXPECT_THAT(ui.takeMessages(),
                    ElementsAre(Message{"Before Exit GL Viewer",
                                        "Mouse Right Click --> \n \nFiles... --> \n\n"
                                        "Save PNG Bitmap  =  " +
                                            jpeg + "  ",
                                        QMessageBox::Warning}));
        EXPECT_EQ(imageFormat(output(jpeg)), "JPEG");
        EXPECT_TRUE(showsColour(output(jpeg), ScriptedPrograms::snapshotColour));
        EXPECT_TRUE(readFile(output(scene + ".htm")).contains('"' + scene.toUtf8() + ".wrl\""));
        // The viewer's own input is temporary and has to be gone once the viewer has ended; its
        // script kept a copy as seen-tsd.ts or seen-tsg.ts.
        EXPECT_FALSE(ui.exists(folder + "tsd.ts") || ui.exists(folder + "tsg.ts"));

        // 1F 8B is how gzip data begins: the scene is compressed although its name ends in .wrl.
        // The tool run next must read it without a complaint.
        EXPECT_TRUE(readFile(output(scene + ".wrl")).startsWith("\x1F\x8B"));
        const ToolResult vrml = runTool("tovrmlx3d", {output(scene + ".wrl")});
        EXPECT_EQ(vrml.status, 0);
        EXPECT_EQ(vrml.errors, "");
        // Removed so that another export in the same folder has to make its JPEG anew, and the
        // checks above cannot pass on an old one.
        QFile::remove(output(jpeg));
    }

    QString unpacked(const QString& name) { return runTool("zcat", {output(name)}).output; }

    /// That the geometry scenes hold just those wires, each given as its two ends.
    void expectWires(const std::vector<double>& coordinates)
    {
        const auto numbersIn = [](const QString& text) {
            // Reads plain decimals such as -4, 0.25 and .5. A number in exponent form would be
            // torn apart, so the scenes must not hold any among the coordinates.
            std::vector<double> numbers;
            for (const auto& match : QRegularExpression(R"(-?[.\d]+\b)").globalMatch(text))
                numbers.push_back(match.captured().toDouble());
            return numbers;
        };
        const QString vrml = unpacked("geo.wrl").section("point   [", -1);
        const std::vector<double> points = numbersIn(vrml.section(']', 0, 0));
        std::vector<double> inVrml;
        // coordIndex names points by number and ends each line with −1, which is skipped. Index 2
        // stands for the coordinates at 6, 7 and 8 of the flat list.
        for (const double index : numbersIn(vrml.section("coordIndex", 1))) {
            for (int i = 0; i < 3 && index >= 0; ++i)
                inVrml.push_back(points.at(3 * std::size_t(index) + i));
        }

        // Drops the heading lines of the viewer's input, then the colours, each a line after the
        // word "color", so that the numbers left are the ends of the wires. The copy is read
        // because the original has been deleted.
        QString lines = QString(readFile(output("seen-tsg.ts"))).section("\r\n", 150);
        lines.remove(QRegularExpression("color\r\n.*"));
        const auto same = testing::Pointwise(testing::DoubleNear(1e-5), coordinates);
        EXPECT_THAT(inVrml, same);
        EXPECT_THAT(numbersIn(lines), same);
    }

    void allInOne()
    {
        ui.click("Form19.Command6");
        ui.clickAndChoose("Form19.Command7", ui.copyExample("endfire_structure.txt", folder));
    }

    // Declared before ui because members are built in this order and ui needs the path of the
    // scripts; they also outlive it, as destruction runs the other way.
    ScriptedPrograms programs{viewerScript};
    Driver ui{Driver::Start::Ready, programs.path()};
    QString folder; ///< where the exports are expected, within the working directory
};

TEST_F(Export, EachArrayButtonWritesItsOwnPattern)
{
    folder = "out/";
    // Names close to the exports' own, which neither the writing nor the clearing away afterwards
    // may touch.
    const QString bystanders[] = {ui.write("out/my_tsd.tsv", "data"),
                                  ui.write("out/total.wrl.gz", "data")};
    lopsided::showArray(ui);
    ui.menu("shortdip"); // has a pattern of its own

    // "factor.1" checks that .wrl is added after a dot in the name instead of replacing what
    // follows it, and "the element" that a blank survives on the way to the files.
    const std::tuple<QString, QString, Pattern> cases[] = {
        {"Command3", "total", lopsided::total},
        {"Command5", "factor.1", lopsided::factor},
        {"Command6", "the element", lopsided::generator}};
    for (const auto& [button, name, pattern] : cases) {
        ui.clickAndChoose("Form6." + button, output(name));
        finish(name, "lua.jpg");
        expectScenes(output(name + ".wrl"), output("seen-tsd.ts"), pattern);
        EXPECT_FALSE(ui.isEnabled("Form6." + button));
    }
    EXPECT_TRUE(readFile(output("arguments.log")).startsWith("-mvfile tsd.ts +mvs -mvts 0.01\n"));
    for (const QString& path : bystanders)
        EXPECT_EQ(readFile(path), "data");
}

TEST_F(Export, AStructureBecomesScenesBesideItsFile)
{
    folder = "in/";
    lopsided::showStructure(ui);
    ui.click("Form19.Command5");
    finish("da", "da.jpg");
    expectScenes(output("da.wrl"), output("seen-tsd.ts"), lopsided::structure);

    ui.click("Form19.Command4");
    finish("geo", "geo.jpg");
    // The ends come in pairs. The first pair differs by (0.6, 0, 0.8), a length of 1; the others
    // span lengths of 0.6 and 0.8.
    expectWires({1.7, -4, 0.6, 2.3, -4, 1.4,         // scaled by 20, so that
                 -3, 2.084, 3.712, -3, 1.916, 4.288, // the longest dipole
                 -0.32, 5.76, -2, 0.32, 6.24, -2});  // spans one unit
    EXPECT_THAT(QDir(ui.path("")).entryList(QDir::Files), IsEmpty());
}

TEST_F(Export, DataFilesBecomeScenesBesideThem)
{
    folder = "points/";
    ui.menu("bydata");
    // The second line would close a list and open a node if it were copied into the scene. It is
    // refused with its line number, and no scene is written.
    ui.clickAndChoose("Form13.Command3", ui.write("points/bad.txt", "0 0 0,\n] Script {\n"));
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("Line 2")));
    EXPECT_FALSE(ui.exists("points/da.wrl"));

    const double peak = beamOf(lopsided::structure, 5).field;
    QString points;
    // Theta runs over 37 angles and phi over 73, both in steps of 5 degrees, with phi the faster:
    // k = 74 gives theta 5 and phi 5. Phi 360 repeats phi 0 at the end of each row.
    for (int k = 0; k < 37 * 73; ++k) {
        const Vec3 direction = directionAt(toRadians(k / 73 * 5), toRadians(k % 73 * 5));
        const auto [x, y, z] = direction * (lopsided::structure(direction) / peak);
        points += QString::asprintf("%.4f %.4f %.4f,\n", x, y, z);
    }
    ui.clickAndChoose("Form13.Command3", ui.write("points/surface.txt", points.toUtf8()));
    finish("da", "da.jpg");
    expectScenes(output("da.wrl"), output("seen-tsd.ts"), lopsided::structure);

    folder = "antenna/";
    const auto exportGeometry = [&](const QByteArray& file, bool withSource) {
        ui.click("Form13.Command4");
        if (withSource)
            ui.click("Form13.Check1");
        ui.clickAndChoose("Form13.Command5", ui.write("antenna/geometry.txt", file));
        ui.click("Form13.Command6");
        finish("geo", "geo.jpg");
        EXPECT_FALSE(ui.isEnabled("Form13.Command6"));
        return unpacked("geo.wrl");
    };
    const QByteArray wires = "3\n1, 1, 0, 2\n2, 0, -4, 1\n3, 3, 2, 0\n2\n1, 2, 1\n2, 3, 2\n2\n";
    EXPECT_FALSE(exportGeometry(wires, false).contains("radius  0.03"));
    // Coordinates come out divided by 4: point 3 at (3, 2, 0) becomes (.75, .5, 0), where wire 2
    // begins and, with the box ticked, the source is marked.
    EXPECT_TRUE(exportGeometry(wires, true).contains("translation  .75   .5   0 "));
    expectWires({0, -1, 0.25, 0.25, 0, 0.5, 0.75, 0.5, 0, 0, -1, 0.25});
    EXPECT_FALSE(
        exportGeometry("ID\nTitle\n1\ne, 1, 2, 3, 4, -8, 2\n", true).contains("radius  0.03"));
    // The element's middle (1, 2, 3) ends one wire and begins the next. Each half reaches (4, −8,
    // 2) / 4 = (1, −2, 0.5) from it, so the first wire starts at (0, 4, 2.5).
    expectWires({0, 4, 2.5, 1, 2, 3, 1, 2, 3, 2, 0, 3.5});

    EXPECT_TRUE(readFile(output("arguments.log")).endsWith("-mvfile tsg.ts -mvts 0.01\n"));
    EXPECT_THAT(QDir(ui.path("")).entryList(QDir::Files), IsEmpty());
}

TEST_F(Export, BuiltInDipoleGoesToTheWorkingDirectoryAndNotThroughLinks)
{
    const QString precious = ui.write("precious", "data");
    // Names that the geometry export writes already exist as links to another file. The export has
    // to replace the links; writing through them would change what they point to.
    for (const char* name : {"geo.wrl", "geo.htm", "tsg.ts", "geo.jpg"})
        QFile::link(precious, ui.path(name));

    ui.menu("shortdip");
    ui.click("Form19.Command4");
    finish("geo", "geo.jpg");
    EXPECT_TRUE(
        readFile(ui.path("seen-tsg.ts")).endsWith("line\r\n 0  0 -.25 \r\n 0  0  .25 \r\n"));
    EXPECT_EQ(readFile(precious), "data");
    ui.click("Form19.Command5");
    finish("da", "da.jpg");
}

TEST_F(Export, WaitsInTheBackgroundAndIgnoresAnOldSnapshot)
{
    // A picture left by an earlier run is a valid one, so only its age can keep it from becoming
    // da.jpg.
    ui.write("mview3d.png", readFile(programs.path() + "/snapshot.png"));
    ui.menu("shortdip");
    letViewer("echo read; while [ -e viewer.do ]; do sleep 0.02; done");
    ui.click("Form19.Command5");
    ui.takeMessages();

    // The viewer has spoken, so the export has had its occasion to look for a snapshot.
    const auto* viewer = ui.mainWindow().findChild<QProcess*>();
    ASSERT_TRUE(eventually([&] { return viewer->bytesAvailable() > 0; }));
    EXPECT_FALSE(ui.isEnabled("Form19.Command5"));
    ui.click("Form19.Command4");
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(testing::Field(&Message::title, "Export in Progress")));
    EXPECT_FALSE(ui.exists("geo.wrl"));

    // One byte more makes the file differ from the old snapshot, but this export's viewer never
    // prints that it saved, so the change must not count.
    ui.write("mview3d.png", readFile(ui.path("mview3d.png")) + ' '); // saved by another viewer
    QFile::remove(ui.path("viewer.do")); // and this one is closed without a snapshot
    ui.awaitPrograms();
    EXPECT_THAT(ui.takeMessages(), IsEmpty());

    letViewer("exit"); // so is one that reports nothing
    ui.click("Form19.Command5");
    ui.awaitPrograms();
    EXPECT_EQ(ui.takeMessages().size(), 1U);
    EXPECT_FALSE(ui.exists("da.jpg"));

    // With viewer.do gone the next viewer waits in its script, so it is still open when the window
    // is closed.
    QFile::remove(ui.path("viewer.do"));
    ui.click("Form19.Command5");
    ui.window("Form19").close(); // the export goes on without its window
    finish("da", "da.jpg");
}

TEST_F(Export, OnlyTheSnapshotOfItsOwnViewerBecomesTheJpeg)
{
    // The geometry's viewer saves another picture before, and again during, the pattern's export.
    constexpr QColor blue{40, 100, 200};
    QImage other(40, 30, QImage::Format_RGB32);
    other.fill(blue);
    other.save(ui.path("blue.png"));
    // Both viewers run these commands and part ways by scene. The geometry's saves blue, waits for
    // old.go and saves blue again; the pattern's waits for new.go and saves the picture expected
    // of it. The await loop also gives up when viewer.do is gone, so that no viewer is left
    // looping.
    letViewer(R"(
await() { while [ ! -e "$1" ] && [ -e viewer.do ]; do sleep 0.02; done; }
save() { cp "$1" draft.png && mv draft.png mview3d.png; echo saved; }
echo read
if [ "$2" = tsg.ts ]; then save blue.png; await old.go; save blue.png
else await new.go; save "$snapshot"; fi)");
    const auto viewers = [&] { return ui.mainWindow().findChildren<QProcess*>().size(); };

    ui.menu("shortdip");
    ui.click("Form19.Command4");
    // The first snapshot has been converted and the converter has ended, which leaves only the
    // geometry's viewer running.
    ASSERT_TRUE(eventually([&] { return ui.exists("geo.jpg") && viewers() == 1; }));
    ui.click("Form19.Command5");
    ui.write("old.go", "");
    // Down to one again: the geometry's viewer has saved a second time and ended. Its picture
    // replaced mview3d.png during the pattern's export, yet no da.jpg may come of it.
    ASSERT_TRUE(eventually([&] { return viewers() == 1; }));
    EXPECT_FALSE(ui.exists("da.jpg"));

    ui.write("new.go", "");
    ui.awaitPrograms();
    EXPECT_TRUE(showsColour(ui.path("geo.jpg"), blue));
    EXPECT_TRUE(showsColour(ui.path("da.jpg"), ScriptedPrograms::snapshotColour));
}

TEST_F(Export, AChosenNameDoesNotCostAnUnrelatedPage)
{
    const auto question = [](const QString& name) {
        return Message{"Save As", name + " already exists.\nDo you want to replace it?",
                       QMessageBox::Warning};
    };
    ui.write("report.htm", "my report");
    ui.write("earlier.htm", "its page");
    ui.write("earlier.wrl", "a scene");
    ui.menu("array");
    ui.click("Form7.Command1");
    // This answer goes to the first dialog and the name below to the one that follows the No. A
    // page without a scene beside it is asked about by itself; where both exist, the question is
    // about the scene.
    ui.answer(ui.path("report"));
    ui.clickAndChoose("Form6.Command3", ui.path("earlier")); // No, No, and Cancel
    EXPECT_THAT(ui.takeMessages(), ElementsAre(question("report.htm"), question("earlier.wrl")));
    EXPECT_EQ(readFile(ui.path("report.htm")), "my report");
    EXPECT_FALSE(ui.exists("report.wrl"));

    ui.onMessage = answerYes;
    letViewer("exit");
    ui.clickAndChoose("Form6.Command5", ui.path("report"));
    ui.awaitPrograms();
    EXPECT_TRUE(readFile(ui.path("report.htm")).contains("report.wrl"));
}

TEST_F(Export, EachFailureGetsAMessageAndCanBeRetried)
{
    // A viewer that ends without reporting its snapshot is judged by the file. Where times are kept
    // to whole seconds, one of the same size in the same second looks like the snapshot before it:
    // the real viewer reports each, but this one does not, so its earlier snapshot is dated back.
    const auto ageSnapshot = [&] {
        QFile snapshot(ui.path("mview3d.png"));
        const QDateTime modified = QFileInfo(snapshot).lastModified();
        if (modified.time().msec() == 0 && snapshot.open(QIODevice::ReadOnly))
            snapshot.setFileTime(modified.addSecs(-1), QFileDevice::FileModificationTime);
    };
    const auto tryExport = [&] {
        ageSnapshot();
        ui.click("Form19.Command5");
        ui.awaitPrograms();
        EXPECT_TRUE(ui.isEnabled("Form19.Command5"));
        return ui.takeMessages().back();
    };
    ui.menu("shortdip");

    const QString workDir =
        std::exchange(ui.state().workDir, "/proc"); // not even root writes there
    EXPECT_THAT(tryExport(), failureWith("/proc/da.wrl"));
    ui.state().workDir = workDir;

    ui.write("da.wrl", "earlier");
    {
        // The block ends the shortage before the next exports. The earlier scene must survive the
        // failed write.
        const FullDisk fullDisk;
        EXPECT_THAT(tryExport(), failureWith("da.wrl"));
    }
    EXPECT_EQ(readFile(ui.path("da.wrl")), "earlier");

    // Qt writes warnings of its own to the standard error: only the viewer's marked lines count.
    const QString viewer = programs.path() + "/mathview3d";
    const QString qtWarning = "echo 'QStandardPaths: XDG_RUNTIME_DIR not set' >&2; ";
    const std::pair<QString, QString> viewerEndings[] = {
        {"echo 'mathview3d: out of order' >&2; exit 3", "out of order"},
        {"exit 3", "It ended with the status 3."},
        {"echo read; kill -9 $$", "It was ended by signal 9 (Killed)."},
    };
    for (const auto& [ending, reason] : viewerEndings) {
        letViewer((qtWarning + ending).toUtf8());
        // The message gives the path of the script, and only what follows "mathview3d: " is
        // quoted. The Qt warning printed before it is left out, and where it is all there is, the
        // exit status or the signal is given instead.
        EXPECT_EQ(tryExport(), failureMessage(viewer + " failed\n" + reason));
    }

    const QString converter = programs.path() + "/lm";
    letViewer(R"(cp "$snapshot" mview3d.png)"); // and ends without a report
    QDir().mkdir(ui.path("da.jpg"));
    EXPECT_EQ(tryExport(), failureMessage(converter + " failed\nCould not write da.jpg\n"
                                                      "It is not an ordinary file."));
    const std::pair<QString, QString> converterEndings[] = {
        {"exit 4", "It ended with the status 4."},
        {"kill -TERM $$", "It was ended by signal 15 (Terminated)."},
    };
    for (const auto& [ending, reason] : converterEndings) {
        programs.script("lm", qtWarning + ending);
        EXPECT_EQ(tryExport(), failureMessage(converter + " failed\n" + reason));
    }

    letViewer(saveSnapshot);
    programs.remove("lm");
    EXPECT_EQ(tryExport(),
              failureMessage("Could not start " + converter + "\nThe program is missing."));
    // A snapshot that could not be converted is kept, as is the viewer's input below when no
    // viewer could be started.
    EXPECT_TRUE(ui.exists("mview3d.png"));

    programs.remove("mathview3d");
    EXPECT_EQ(tryExport(),
              failureMessage("Could not start " + viewer + "\nThe program is missing."));
    EXPECT_TRUE(ui.exists("tsd.ts"));
}

TEST(Browser, ThatDoesNotShowAPageIsToldOfAndNeverWaitedFor)
{
    const ScriptedPrograms programs("echo read"); // viewers that read their scenes and end
    Driver ui(Driver::Start::Ready, programs.path());
    const QString structure = ui.copyExample("endfire_structure.txt", "in/");
    const QString pages[] = {ui.path("in/geo.htm"), ui.path("in/da.htm")};
    const auto allInOne = [&] {
        ui.menu("shortdip");
        ui.click("Form19.Command6");
        ui.clickAndChoose("Form19.Command7", structure);
    };

    const std::pair<QString, QString> endings[] = {
        {"exit 3", "It ended with the status 3."},
        {"kill -9 $$", "It was ended by signal 9 (Killed)."},
    };
    for (const auto& [ending, reason] : endings) {
        const QString opener = ui.setBrowser(ending);
        allInOne();
        ui.awaitPrograms();
        std::vector<Message> told;
        for (const QString& page : pages) {
            told.push_back(failureMessage("Could not open " + page + '\n' + opener +
                                          ", which starts the default browser, failed.\n" +
                                          reason));
        }
        EXPECT_THAT(ui.takeMessages(), testing::UnorderedElementsAreArray(told));
    }

    // An opener may stay until its browser is closed: nothing waits for it, and nothing is said.
    ui.setBrowser("for i in $(seq 1500); do [ -e closed ] && exit; sleep 0.02; done; exit 1");
    ui.openedPages.clear();
    allInOne();
    EXPECT_THAT(ui.openedPages, ElementsAre(pages[0], pages[1]));
    EXPECT_FALSE(ui.isEnabled("Form19.Command7"));
    // The opener looks for "closed" in the folder of the page. It gives up with status 1 after
    // 1500 × 0.02 s = 30 s, which would bring a message.
    ui.write("in/closed", {});
    ui.awaitPrograms();
    EXPECT_THAT(ui.takeMessages(), IsEmpty());

    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir noOpener;
    // PATH leads to an empty folder only while the pages are opened, and is put back before
    // anything is awaited. The missing xdg-open is told of once, with the first page, and not for
    // each page.
    qputenv("PATH", QFile::encodeName(noOpener.path()));
    allInOne();
    qputenv("PATH", path);
    ui.awaitPrograms();
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(failureMessage("Could not open " + pages[0] +
                                           "\nThere is no xdg-open, which starts the default "
                                           "browser.")));
}

TEST_F(Export, AllInOneOpensBothPagesAndClearWaitsForTheViewers)
{
    folder = "in/";
    ui.menu("shortdip");
    allInOne();
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    EXPECT_THAT(ui.openedPages, ElementsAre(output("geo.htm"), output("da.htm")));
    EXPECT_EQ(ui.cell("Form19.MSFlexGrid1", 91, 2), "1.000");
    EXPECT_FALSE(ui.isEnabled("Form19.Command7"));

    ui.click("Form19.Command6"); // before the viewers have read anything
    letViewer("echo read");
    ui.awaitPrograms();
    // Clear must leave the scenes until the viewers have read them: the copies prove that they
    // were read, and then the originals are deleted.
    EXPECT_TRUE(ui.exists("in/seen-tsg.ts") && ui.exists("in/seen-tsd.ts"));
    EXPECT_FALSE(ui.exists("in/tsg.ts") || ui.exists("in/tsd.ts") || ui.exists("in/da.jpg"));

    allInOne();
    ui.awaitPrograms();
    // The viewers have ended here and their inputs remain. Clear deletes the one that is still as
    // the export wrote it and spares the one whose content has changed.
    ui.write("in/tsd.ts", "somebody else's by now");
    ui.click("Form19.Command6");
    EXPECT_FALSE(ui.exists("in/tsg.ts"));
    EXPECT_TRUE(ui.exists("in/tsd.ts"));
}

TEST(SlowViewer, ReadsItsOwnSceneBeforeTheNextExportReplacesIt)
{
    // Half a second passes before the scene is read, while a second export to the same folder is
    // due to write another tsg.ts. It must wait for "read", or the first count would be taken from
    // the second scene.
    const ScriptedPrograms programs(R"(sleep 0.5; wc -l <"$2" >>"lines-$2"; echo read)");
    Driver ui(Driver::Start::Ready, programs.path());
    ui.menu("shortdip");
    for (const QString& file :
         {ui.copyExample("endfire_structure.txt"), ui.write("one.txt", "1 1 .1 1 0 0 0 0 0 0 1")}) {
        ui.click("Form19.Command6");
        ui.clickAndChoose("Form19.Command7", file);
    }
    ui.awaitPrograms();
    EXPECT_EQ(readFile(ui.path("lines-tsg.ts")), "164\n155\n"); // 152, and 3 for each dipole
    EXPECT_TRUE(ui.exists("tsg.ts"));
}

TEST_F(Export, ARefusedFileLeavesTheEarlierAntennaItsNameAndItsFolder)
{
    const QString good = ui.copyExample("endfire_structure.txt");
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    ui.clickAndChoose("Form19.Command1", good);
    // An empty file, a count of zero and a broken line are refused alike, each with one message,
    // and the label goes on naming the file in use.
    for (const char* refused : {"", "0\n", "1\n1 x\n"}) {
        ui.clickAndChoose("Form19.Command7", ui.write("other/bad.txt", refused));
        EXPECT_EQ(ui.takeMessages().size(), 1U);
        EXPECT_EQ(ui.text("Form19.Label20"), good);
    }
    EXPECT_THAT(ui.openedPages, IsEmpty());
    ui.click("Form19.Command4");
    finish("geo", "geo.jpg");

    ui.menu("bydata");
    ui.clickAndChoose("Form13.Command5", ui.copyExample("yagi_elements.txt"));
    ui.clickAndChoose("Form13.Command1", ui.path("other/bad.txt"));
    ui.takeMessages();
    ui.click("Form13.Command6");
    finish("geo", "geo.jpg");
    EXPECT_THAT(QDir(ui.path("other")).entryList(QDir::Files), ElementsAre("bad.txt"));
}

TEST_F(Export, AStructureRefusedAfterClearDrawsNoExportsToItsFolder)
{
    folder = "wires/";
    ui.menu("bydata");
    ui.clickAndChoose("Form13.Command5",
                      ui.write("wires/antenna.txt", "2\n1, 0, 0, -1\n2, 0, 0, 1\n1\n1, 1, 2\n1\n"));
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    const QString refused =
        ui.write("refused/structure.txt", "1\n1, nan, 1, 0, 0, 0, 0, 0, 0, 1\n");
    ui.clickAndChoose("Form19.Command1", refused);
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith(refused)));
    // After the clearing there is no earlier structure to keep, so here the label does name the
    // refused file. The wires read in the other window still decide where their export goes.
    EXPECT_EQ(ui.text("Form19.Label20"), refused);

    ui.menu("bydata");
    ui.click("Form13.Command6");
    finish("geo", "geo.jpg");
    EXPECT_THAT(QDir(ui.path("refused")).entryList(QDir::Files), ElementsAre("structure.txt"));
}

TEST_F(Export, NoOutputReplacesTheFileThatItWasMadeFrom)
{
    struct Case {
        QString reader;
        QString exporter; ///< after the reader, if that is not the export itself
        QByteArray content;
        QString name;
        QString scene;
        // Whether the viewer can start even though this name is taken: not if it is the viewer's
        // own input or the snapshot that it would save over.
        bool viewerRuns;
    };
    const QByteArray structure = readFile(EXAMPLES_FOLDER "/endfire_structure.txt");
    const QByteArray wires = "2\n1, 0, 0, -1\n2, 0, 0, 1\n1\n1, 1, 2\n1\n";
    const QByteArray points = QByteArray(".1 -.2 .3,\n").repeated(37 * 73);
    const Case cases[] = {
        {"Form13.Command3", "", points, "tsd.ts", "da", false},
        {"Form13.Command3", "", points, "da.wrl", "da", true},
        {"Form13.Command3", "", points, "mview3d.png", "da", false},
        {"Form13.Command5", "Form13.Command6", wires, "tsg.ts", "geo", false},
        {"Form13.Command5", "Form13.Command6", wires, "geo.htm", "geo", true},
        {"Form19.Command1", "Form19.Command4", structure, "geo.wrl", "geo", true},
        {"Form19.Command1", "Form19.Command5", structure, "da.jpg", "da", true},
    };
    for (int index = 0; const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        folder = QString("self%1/").arg(index++);
        letViewer(saveSnapshot);
        const QString file = ui.write(folder + test.name, test.content);
        // Clears both windows, since the driver is shared by all cases and the input of the case
        // before would still be loaded.
        ui.menu("shortdip");
        ui.click("Form19.Command6");
        ui.menu("bydata");
        ui.click("Form13.Command4");
        ui.clickAndChoose(test.reader, file);
        if (test.exporter == "Form19.Command5")
            ui.click("Form19.Command2");
        if (!test.exporter.isEmpty())
            ui.click(test.exporter);
        ui.awaitPrograms();

        const QString jpeg = test.scene + ".jpg";
        const bool snapshotTaken = test.viewerRuns && test.name != jpeg;
        const std::vector<Message> messages = ui.takeMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_THAT(messages.front(), failureWith(file, "was read"));
        EXPECT_EQ(messages.size(), snapshotTaken ? 2U : 1U); // and the one on the snapshot
        EXPECT_EQ(readFile(file), test.content);

        EXPECT_TRUE(ui.exists(folder + test.scene + ".wrl"));
        // a page around the file that was read would show that
        EXPECT_EQ(ui.exists(folder + test.scene + ".htm"), test.name != test.scene + ".wrl");
        const QString viewerScene = test.scene == "da" ? "tsd.ts" : "tsg.ts";
        EXPECT_EQ(ui.exists(folder + "seen-" + viewerScene), test.viewerRuns);
        // The viewer's input is deleted after use, so it is there only when it is the file that
        // was read.
        EXPECT_EQ(ui.exists(folder + viewerScene), test.name == viewerScene);
        EXPECT_EQ(ui.exists(folder + jpeg), snapshotTaken || test.name == jpeg);
    }
}

TEST_F(Export, NoOutputReplacesAFileThatAnotherReaderRead)
{
    struct Case {
        QString name; ///< of the file read first, in the first reader
        QByteArray content;
        std::vector<std::pair<QString, QString>> steps; ///< a menu item or a button, and its file
        QStringList made;
        QStringList notMade;
    };
    const QByteArray structure = readFile(EXAMPLES_FOLDER "/endfire_structure.txt");
    const QByteArray planes = readFile(EXAMPLES_FOLDER "/example.txt");
    const QByteArray wires = "2\n1, 0, 0, -1\n2, 0, 0, 1\n1\n1, 1, 2\n1\n";
    const std::map<QString, QByteArray> inputs{
        {"points.txt", QByteArray(".1 -.2 .3,\n").repeated(37 * 73)},
        {"planes.txt", planes},
        {"wires.txt", wires}};
    // A refused output takes with it only what would be made from it: without da.wrl no page
    // da.htm, and without xoy.bmp no xoy.gif, while the rest of the export is still made.
    const Case cases[] = {
        {"da.wrl",
         wires,
         {{"bydata", ""},
          {"Form13.Command4", ""},
          {"Form13.Command5", "da.wrl"},
          {"Form13.Command3", "points.txt"}},
         {"seen-tsd.ts", "da.jpg"},
         {"da.htm"}},
        {"xoy.bmp",
         structure,
         {{"shortdip", ""},
          {"Form19.Command6", ""},
          {"Form19.Command1", "xoy.bmp"},
          {"bydata", ""},
          {"Form13.Command4", ""},
          {"Form13.Command1", "planes.txt"}},
         {"yoz.bmp", "yoz.gif", "zox.bmp", "zox.gif"},
         {"xoy.gif"}},
        {"geo.wrl",
         planes,
         {{"bydata", ""},
          {"Form13.Command4", ""},
          {"Form13.Command1", "geo.wrl"},
          {"Form13.Command5", "wires.txt"},
          {"Form13.Command6", ""}},
         {"seen-tsg.ts", "geo.jpg"},
         {"geo.htm"}},
    };
    for (int index = 0; const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        folder = QString("other%1/").arg(index++);
        letViewer(saveSnapshot);
        const QString file = ui.write(folder + test.name, test.content);
        for (const auto& [name, content] : inputs)
            ui.write(folder + name, content);
        for (const auto& [control, chosen] : test.steps) {
            // Forgets the messages of earlier steps, so that the first one left comes from the
            // last step, which exports.
            ui.takeMessages();
            // A name without a dot is a menu item. One with a dot is a button, clicked alone or
            // with the file that its dialog is to choose.
            if (!control.contains('.'))
                ui.menu(control);
            else if (chosen.isEmpty())
                ui.click(control);
            else
                ui.clickAndChoose(control, output(chosen));
        }
        ui.awaitPrograms();

        const std::vector<Message> messages = ui.takeMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_THAT(messages.front(), failureWith(file, "was read in this run"));
        EXPECT_EQ(readFile(file), test.content);
        for (const QString& name : test.made)
            EXPECT_TRUE(ui.exists(folder + name)) << name.toStdString();
        for (const QString& name : test.notMade)
            EXPECT_FALSE(ui.exists(folder + name)) << name.toStdString();
    }
}

TEST_F(Export, WhatComesAfterTheViewerIsOpenSparesAFileThatWasReadMeanwhile)
{
    const std::tuple<bool, QString, QString> cases[] = {
        // a pattern or a geometry; the file that Short Dipoles reads while the viewer is open, and
        // the refusal of its writing or deletion
        {true, "da.jpg", "Could not write "},
        {false, "geo.jpg", "Could not write "},
        {true, "tsd.ts", "Could not delete "},
        {false, "tsg.ts", "Could not delete "},
    };
    const QByteArray structure = readFile(EXAMPLES_FOLDER "/endfire_structure.txt");
    for (int index = 0; const auto& [isPattern, name, refusal] : cases) {
        SCOPED_TRACE(name.toStdString());
        folder = QString("later%1/").arg(index++);
        // Without viewer.do the viewer stays open, which gives the time to read a file under one
        // of its export's names.
        QFile::remove(ui.path("viewer.do"));
        ui.menu("bydata");
        ui.click("Form13.Command4");
        if (isPattern) {
            ui.clickAndChoose("Form13.Command3", ui.copyExample("cardioid_points.txt", folder));
        } else {
            ui.clickAndChoose("Form13.Command5", ui.copyExample("square_loop_wires.txt", folder));
            ui.click("Form13.Command6");
        }
        ui.menu("shortdip");
        ui.click("Form19.Command6");
        // The viewer's input is there already and is read as it stands; a JPEG is not, so a
        // structure is written under its name. Being read is what counts, whether or not the
        // content is a structure.
        if (!ui.exists(folder + name))
            ui.write(folder + name, structure);
        const QByteArray content = readFile(output(name));
        ui.clickAndChoose("Form19.Command1", output(name));

        letViewer(saveSnapshot);
        ui.awaitPrograms();
        EXPECT_THAT(ui.takeMessages(),
                    testing::Contains(failureWith(refusal + QDir::toNativeSeparators(output(name)) +
                                                  "\nIt is a file that was read in this run.")));
        EXPECT_EQ(readFile(output(name)), content);
        const QString jpeg = isPattern ? "da.jpg" : "geo.jpg";
        if (name == jpeg) { // the rest goes on, and the export may be tried again
            EXPECT_FALSE(ui.exists(folder + (isPattern ? "tsd.ts" : "tsg.ts")));
            EXPECT_TRUE(ui.isEnabled(isPattern ? "Form13.Command3" : "Form13.Command6"));
        } else {
            EXPECT_EQ(imageFormat(output(jpeg)), "JPEG");
        }
    }
}

TEST_F(Export, EachViewerIsToldOfTheFilesReadBeforeAndWhileItIsOpen)
{
    folder = "told/";
    // Keeps the first two lines sent to the viewer's standard input: one for the file read before
    // it started and one for that read while it is open. The viewer ends only after both, so
    // awaitPrograms returns once both have arrived.
    letViewer("head -n 2 >heard.txt; echo read");
    ui.menu("bydata");
    const QString points = ui.copyExample("cardioid_points.txt", folder);
    ui.clickAndChoose("Form13.Command3", points);
    const QString snapshot = ui.write(folder + "mview3d.png", "a structure, perhaps");
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    ui.clickAndChoose("Form19.Command1", snapshot);
    ui.awaitPrograms();

    ReadFiles heard;
    for (const QByteArray& line : readFile(output("heard.txt")).split('\n'))
        heard.learn(line);
    EXPECT_TRUE(heard.includes(points));
    EXPECT_TRUE(heard.includes(snapshot));
    EXPECT_FALSE(heard.includes(output("other.png")));
}

TEST_F(Export, AllInOneWithoutAStructureOpensNoStalePage)
{
    // A page left from before must not be opened in place of one that could not be made.
    ui.write("geo.htm", "stale");
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    ui.click("Form19.Command7");
    const Message noGeometry{"No Antenna data", "Read an Antenna geometry file first",
                             QMessageBox::Warning};
    EXPECT_THAT(ui.takeMessages(),
                ElementsAre(Message{"No Antenna Input", "Read Antenna data first"}, noGeometry,
                            noGeometry));
    EXPECT_THAT(ui.openedPages, IsEmpty());
}

} // namespace lumeno::test
