#include "support/window_test.h"

namespace lumeno::test {
namespace {

/// A viewer that notes what it was given, and then does what the test writes into "viewer.do".
constexpr char viewerScript[] = R"(
echo "$*" >> arguments.log
while [ ! -e viewer.do ] && [ -e arguments.log ]; do sleep 0.02; done
cp "$2" "seen-$2"
. ./viewer.do)";

constexpr char saveSnapshot[] =
    R"(cp "$snapshot" draft.png && mv draft.png mview3d.png; echo saved)";

} // namespace

struct Export : testing::Test {
    void letViewer(const char* command) { ui.write("viewer.do", command); }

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
        EXPECT_EQ(imageFormat(ui.path(jpeg)), "JPEG");
        EXPECT_TRUE(readFile(ui.path(scene + ".htm")).contains('"' + scene.toUtf8() + ".wrl\""));
        EXPECT_FALSE(ui.exists("tsd.ts") || ui.exists("tsg.ts"));

        EXPECT_TRUE(readFile(ui.path(scene + ".wrl")).startsWith("\x1F\x8B"));
        const ToolResult vrml = runTool("tovrmlx3d", {ui.path(scene + ".wrl")});
        EXPECT_EQ(vrml.status, 0);
        EXPECT_EQ(vrml.errors, "");
        QFile::remove(ui.path(jpeg));
    }

    QString unpacked(const QString& name) { return runTool("zcat", {ui.path(name)}).output; }

    void allInOne()
    {
        ui.click("Form19.Command6");
        ui.clickAndChoose("Form19.Command7", ui.copyExample("endfire_structure.txt"));
    }

    ScriptedPrograms programs{viewerScript};
    Driver ui{Driver::Start::Ready, programs.path()};
};

TEST_F(Export, EachArrayButtonWritesItsOwnPattern)
{
    const QString bystanders[] = {ui.write("my_tsd.tsv", "data"), ui.write("total.wrl.gz", "data")};
    ui.menu("array");
    ui.click("Form7.Command1");
    ui.menu("shortdip"); // has a pattern of its own

    // At θ = 60° the generator is 0.816 and the array factor 0.707.
    const std::tuple<QString, QString, QString> cases[] = {{"Command3", "total", " .5 "},
                                                           {"Command5", "factor.1", " .612 "},
                                                           {"Command6", "the element", " .707 "}};
    for (const auto& [button, name, x] : cases) {
        ui.clickAndChoose("Form6." + button, ui.path(name));
        finish(name, "lua.jpg");
        EXPECT_TRUE(unpacked(name + ".wrl").split("\r\n")[144 + 12 * 73].startsWith(x));
        EXPECT_FALSE(ui.isEnabled("Form6." + button));
    }
    EXPECT_TRUE(readFile(ui.path("arguments.log")).startsWith("-mvfile tsd.ts +mvs -mvts 0.01\n"));
    for (const QString& path : bystanders)
        EXPECT_EQ(readFile(path), "data");
}

TEST_F(Export, DataFilesBecomeScenes)
{
    ui.menu("bydata");
    ui.clickAndChoose("Form13.Command3", ui.write("bad.txt", "0 0 0,\n] Script {\n"));
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("Line 2")));
    EXPECT_FALSE(ui.exists("da.wrl"));
    ui.clickAndChoose("Form13.Command3", ui.copyExample("cardioid_points.txt"));
    finish("da", "da.jpg");

    for (const QString file : {"square_loop_wires.txt", "yagi_elements.txt"}) {
        ui.click("Form13.Command4");
        ui.click("Form13.Check1");
        ui.clickAndChoose("Form13.Command5", ui.copyExample(file));
        ui.click("Form13.Command6");
        finish("geo", "geo.jpg");
        EXPECT_EQ(unpacked("geo.wrl").contains("radius  0.03"), file.contains("wires"));
        EXPECT_FALSE(ui.isEnabled("Form13.Command6"));
    }
    EXPECT_TRUE(readFile(ui.path("arguments.log")).endsWith("-mvfile tsg.ts -mvts 0.01\n"));
}

TEST_F(Export, BuiltInDipoleGoesToTheWorkingDirectoryAndNotThroughLinks)
{
    const QString precious = ui.write("precious", "data");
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
    ui.write("mview3d.png", readFile(programs.path() + "/snapshot.png"));
    ui.menu("shortdip");
    ui.click("Form19.Command5");
    ui.takeMessages();
    EXPECT_FALSE(ui.isEnabled("Form19.Command5"));
    ui.click("Form19.Command4");
    EXPECT_EQ(ui.takeMessages().size(), 1U);
    EXPECT_FALSE(ui.exists("geo.wrl"));

    letViewer("exit"); // closed without a snapshot
    ui.awaitPrograms();
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    EXPECT_FALSE(ui.exists("da.jpg"));

    QFile::remove(ui.path("viewer.do"));
    ui.click("Form19.Command5");
    ui.window("Form19").close(); // the export goes on without its window
    finish("da", "da.jpg");
}

TEST_F(Export, OnlyTheSnapshotOfItsOwnViewerBecomesTheJpeg)
{
    // The geometry's viewer saves a blue picture before, and again during, the pattern's export.
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    blue.save(ui.path("blue.png"));
    letViewer(R"(
await() { while [ ! -e "$1" ] && [ -e viewer.do ]; do sleep 0.02; done; }
save() { cp "$1" draft.png && mv draft.png mview3d.png; echo saved; }
echo read
if [ "$2" = tsg.ts ]; then save blue.png; await old.go; save blue.png
else await new.go; save "$snapshot"; fi)");
    const auto viewers = [&] { return ui.mainWindow().findChildren<QProcess*>().size(); };

    ui.menu("shortdip");
    ui.click("Form19.Command4");
    ASSERT_TRUE(eventually([&] { return ui.exists("geo.jpg") && viewers() == 1; }));
    ui.click("Form19.Command5");
    ui.write("old.go", "");
    ASSERT_TRUE(eventually([&] { return viewers() == 1; }));
    EXPECT_FALSE(ui.exists("da.jpg"));

    ui.write("new.go", "");
    ui.awaitPrograms();
    EXPECT_GT(QImage(ui.path("geo.jpg")).pixelColor(9, 9).blue(), 200);
    EXPECT_GT(QImage(ui.path("da.jpg")).pixelColor(9, 9).red(), 200);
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
    const auto tryExport = [&] {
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
        const FullDisk fullDisk;
        EXPECT_THAT(tryExport(), failureWith("da.wrl"));
    }
    EXPECT_EQ(readFile(ui.path("da.wrl")), "earlier");

    letViewer("echo out of order >&2; exit 3");
    EXPECT_THAT(tryExport(), failureWith("mathview3d", "out of order"));

    letViewer(saveSnapshot);
    QDir().mkdir(ui.path("da.jpg"));
    EXPECT_THAT(tryExport(), failureWith("lm", "da.jpg"));

    programs.remove("lm");
    EXPECT_THAT(tryExport(), failureWith("lm", "missing"));
    EXPECT_TRUE(ui.exists("mview3d.png"));

    programs.remove("mathview3d");
    EXPECT_THAT(tryExport(), failureWith("mathview3d", "missing"));
    EXPECT_TRUE(ui.exists("tsd.ts"));
}

TEST_F(Export, AllInOneOpensBothPagesAndClearWaitsForTheViewers)
{
    ui.menu("shortdip");
    allInOne();
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
    EXPECT_THAT(ui.openedPages, ElementsAre(ui.path("geo.htm"), ui.path("da.htm")));
    EXPECT_EQ(ui.cell("Form19.MSFlexGrid1", 91, 2), "1.000");
    EXPECT_FALSE(ui.isEnabled("Form19.Command7"));

    ui.click("Form19.Command6"); // before the viewers have read anything
    letViewer("echo read");
    ui.awaitPrograms();
    EXPECT_TRUE(ui.exists("seen-tsg.ts") && ui.exists("seen-tsd.ts"));
    EXPECT_FALSE(ui.exists("tsg.ts") || ui.exists("tsd.ts") || ui.exists("da.jpg"));

    allInOne();
    ui.awaitPrograms();
    ui.write("tsd.ts", "somebody else's by now");
    ui.click("Form19.Command6");
    EXPECT_FALSE(ui.exists("tsg.ts"));
    EXPECT_TRUE(ui.exists("tsd.ts"));
}

TEST(SlowViewer, ReadsItsOwnSceneBeforeTheNextExportReplacesIt)
{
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

TEST_F(Export, AllInOneWithoutAStructureOpensNoStalePage)
{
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
