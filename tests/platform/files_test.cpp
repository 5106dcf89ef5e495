#include "platform/failure.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <dlfcn.h>
#include <sys/mount.h>

namespace {

bool statxFails = false; ///< for the program's own calls, as a sandbox may have it fail

} // namespace

/// Stands in for the C library's while a test lets the program's own calls fail, and leaves Qt's
/// alone: Qt would not fall back, and could not even load its plugins.
extern "C" int statx(int folder, const char* name, int flags, unsigned int mask,
                     struct statx* status) noexcept
{
    using Statx = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const auto real = reinterpret_cast<Statx>(dlsym(RTLD_NEXT, "statx"));
    static const char here = 0;
    Dl_info caller{};
    Dl_info program{};
    if (statxFails && dladdr(__builtin_return_address(0), &caller) != 0 &&
        dladdr(&here, &program) != 0 && caller.dli_fbase == program.dli_fbase) {
        errno = EPERM;
        return -1;
    }
    return real(folder, name, flags, mask, status);
}

namespace lumeno::test {
namespace {

/// Whether a process sleeps in an open that waits for a partner, as of a FIFO: by its wait channel,
/// or where the kernel hides that, by its sleeping at all once it has said that it opens next.
bool waitsInOpen(const QProcess& process)
{
    const auto told = [&](const char* what) {
        QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(what));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    if (const QByteArray channel = told("wchan"); !channel.isEmpty() && channel != "0")
        return channel == "wait_for_partner";
    const QByteArray status = told("stat"); // the state follows the name, which is in brackets
    return status.mid(status.lastIndexOf(')')).startsWith(") S ");
}

/// While it lives, the program learns of files only what stat tells: no birth.
class StatxFailing {
public:
    explicit StatxFailing(bool fails = true) { statxFails = fails; }
    ~StatxFailing() { statxFails = false; }
    Q_DISABLE_COPY_MOVE(StatxFailing)
};

/// A file's number on its device, or 0 if there is none.
ino_t numberOf(const QString& file)
{
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}

constexpr char ownMounts[] = "LUMENO_OWN_MOUNTS";

/// Runs the current test again, alone, in a mount namespace of its own, where it may mount what it
/// needs: as the superuser, or as the root of a user namespace. Its mounts go with it.
void runWithOwnMounts()
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QStringList arguments{"--mount", "--propagation", "private"};
    if (::geteuid() != 0)
        arguments << "--user"
                  << "--map-root-user";
    arguments << QCoreApplication::applicationFilePath()
              << QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ownMounts, "1");
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start("unshare", arguments);
    if (!run.waitForStarted())
        GTEST_SKIP() << "No mount namespace of its own could be made: "
                     << run.errorString().toStdString();
    ASSERT_TRUE(run.waitForFinished(120'000)) << "The test did not end in its own mount namespace.";
    const QString output = run.readAllStandardOutput();
    const QString errors = run.readAllStandardError();
    if (output.contains("[  PASSED  ] 1 test."))
        return;
    if (!output.contains("[ RUN      ]"))
        GTEST_SKIP() << "No mount namespace of its own could be made: " << errors.toStdString();
    if (const qsizetype skipped = output.indexOf("[  SKIPPED ]"); skipped >= 0)
        GTEST_SKIP() << output.left(skipped).section("[ RUN      ]", 1).toStdString();
    ADD_FAILURE() << output.toStdString() << errors.toStdString();
}

} // namespace

struct Files : testing::Test {
    QStringList names() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("report");
};

TEST_F(Files, AWriteThatFailsPartWayLeavesTheEarlierFile)
{
    writeFile(path, "earlier");
    const FullDisk fullDisk;
    for (const int size : {3000, 1'000'000}) { // within the write buffer, and beyond it
        EXPECT_THROW(writeFile(path, QByteArray(size, 'x')), Failure);
        EXPECT_EQ(readFile(path), "earlier");
        EXPECT_THAT(names(), ElementsAre("report"));
    }
}

TEST_F(Files, LinksAreFollowedOnlyOnRequest)
{
    const QString link = folder.filePath("link");
    writeFile(path, "precious");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::link(path, link);

    writeFile(link, "chosen", Links::Follow);
    EXPECT_EQ(readFile(path), "chosen");
    EXPECT_FALSE(QFile::permissions(path).testFlag(QFile::ReadOther));

    writeFile(link, "fixed name");
    EXPECT_EQ(readFile(path), "chosen");
    EXPECT_EQ(readFile(link), "fixed name");
}

TEST_F(Files, AFileBeyondTheLimitIsRefused)
{
    for (const qsizetype size : {0, 5, 3 << 20}) { // within a block that is read, and beyond it
        const QByteArray content(size, 'x');
        writeFile(path, content);
        EXPECT_EQ(readFile(path, size), content);
        if (size > 0) {
            EXPECT_THROW(readFile(path, size - 1), Failure);
        }
    }
}

TEST_F(Files, WhatIsNoOrdinaryFileIsRefusedWithoutBeingOpened)
{
    // A writer to a FIFO waits in its open until somebody opens it to read, which would let it go.
    const QString fifo = makeFifo(folder.filePath("fifo"));
    QProcess writer;
    writer.start("sh", {"-c", "echo opening; echo opened > \"$0\"", fifo});
    ASSERT_TRUE(writer.waitForReadyRead());
    ASSERT_TRUE(eventually([&] { return waitsInOpen(writer); }));

    for (const QString& name :
         {fifo, makeSocket(folder.filePath("socket")), QString("/dev/null")}) {
        try {
            openToRead(name);
            ADD_FAILURE() << name.toStdString();
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), testing::EndsWith("\nIt is not an ordinary file."));
        }
    }
    EXPECT_FALSE(writer.waitForFinished(500));
    writer.kill();
    writer.waitForFinished();
}

TEST_F(Files, AStampRemovesOnlyTheFileItWasTakenOf)
{
    writeFile(path, "mine");
    const FileStamp mine(path);
    EXPECT_FALSE(mine.isSuperseded());

    writeFile(path, "somebody else's");
    EXPECT_TRUE(mine.isSuperseded());
    mine.removeFile();
    EXPECT_THAT(names(), ElementsAre("report"));

    FileStamp(path).removeFile();
    EXPECT_THAT(names(), IsEmpty());
}

// Where statx fails, and so no birth is told, the file read keeps its device and number, and the
// program's own file that takes the number of a deleted one is not taken for it.
TEST_F(Files, AnOutputMustNotReplaceAFileThatWasReadNorWhatStandsInItsPlace)
{
    struct Case {
        QString output;
        QString chosen;         ///< empty if nothing was read
        const char* since = ""; ///< what the user did after the file was read
        bool refused = true;
    };
    const Case cases[] = {
        {"report", "report"},
        {"sub/../report", "same/report"}, // one file, spelt two ways
        {"link", "link"},                 // the link would be replaced
        {"report", "link"},               // the file that it leads to
        {"link", "report"},               // which leads to it
        {"sub/report", "report", "", false},
        {"new", "report", "", false},
        {"report", "", "", false},
        // renamed away, as the refusal advises: the name is free, and the file is not
        {"report", "report", "mv report moved", false},
        {"moved", "report", "mv report moved"},
        {"report", "link", "mv report moved", false},
        {"link", "link", "mv report moved"}, // the link by which it was chosen still stands
        {"moved", "link", "mv report moved"},
        {"twin", "report", "ln report twin"},
        {"report", "report", "rm report", false}, // and the output may get the same number
        // something in its place
        {"report", "report", "mv report moved && echo new >report"},
        {"report", "link", "mv report moved && echo new >report"},
        {"link", "report", "mv report moved && echo new >report"},
        {"link", "link", "mv report moved && rm link", false},
    };
    for (int index = 0; const bool fails : {false, true}) {
        const StatxFailing statx(fails);
        for (const Case& test : cases) {
            const QDir in(folder.filePath(QString::number(index++)));
            in.mkpath("sub");
            writeFile(in.filePath("report"), "read");
            QFile::link(in.filePath("report"), in.filePath("link"));
            QFile::link(in.path(), in.filePath("same"));

            ReadFiles read;
            if (!test.chosen.isEmpty())
                read.add(in.filePath(test.chosen), *openToRead(in.filePath(test.chosen)));
            writeFile(in.filePath("sub/other"), "");
            const QString other = in.filePath("sub/other"); // each file read counts, not the last
            read.add(other, *openToRead(other));
            ASSERT_EQ(runTool("sh", {"-c", test.since}, in.path()).status, 0);

            const QString output = in.filePath(test.output);
            const std::string trace = test.output.toStdString() + " after " + test.since +
                                      (fails ? ", statx failing" : "");
            if (test.refused)
                EXPECT_THROW(read.checkSpares(output), Failure) << trace;
            else
                EXPECT_NO_THROW(read.checkSpares(output)) << trace;
            EXPECT_EQ(read.includes(output), test.refused) << trace;
            if (!test.refused) { // and what is written there is nobody's but the writer's
                writeFile(output, "written");
                EXPECT_FALSE(read.includes(output)) << trace;
            }
        }
    }
}

TEST_F(Files, AnotherProgramsFileUnderTheNumberOfADeletedOneIsNotTakenForIt)
{
    writeFile(path, "read");
    ReadFiles read;
    read.add(path, *openToRead(path));
    if (!QFileInfo(path).birthTime().isValid()) {
        GTEST_SKIP() << "The file system records no birth time, so a file that another program "
                        "makes under the number of a deleted one cannot be told from it.";
    }
    ASSERT_EQ(runTool("sh", {"-c", "rm report && echo new >new"}, folder.path()).status, 0);
    EXPECT_FALSE(read.includes(folder.filePath("new")));
}

// As an editor saves: another program puts a new file in the place of the one read, which is then
// read in turn. The new file is known by its own number, under whatever name it has later.
TEST_F(Files, AFileSavedOverTheOneReadAndReadInTurnIsKnownByItself)
{
    for (const bool fails : {false, true}) {
        const StatxFailing statx(fails);
        writeFile(path, "read");
        ReadFiles read;
        read.add(path, *openToRead(path));
        ASSERT_EQ(
            runTool("sh", {"-c", "echo saved >draft && mv draft report"}, folder.path()).status, 0);
        read.add(path, *openToRead(path));
        ASSERT_TRUE(QFile::rename(path, folder.filePath("yoz.bmp")));
        EXPECT_TRUE(read.includes(folder.filePath("yoz.bmp"))) << (fails ? "statx failing" : "");
        QFile::remove(folder.filePath("yoz.bmp"));
    }
}

TEST_F(Files, AFileThatIsReadAgainIsNotTakenForTheOneThatHadItsNumberBefore)
{
    const StatxFailing statx; // so that no birth tells the two apart
    const QString mine = folder.filePath("mine");
    ReadFiles read;
    bool isReused = false;
    for (int attempt = 0; attempt < 20 && !isReused; ++attempt) { // another process may take it
        read = ReadFiles();
        writeFile(path, "read");
        read.add(path, *openToRead(path));
        const ino_t number = numberOf(path);
        QFile::remove(path);
        writeFile(mine, "written");
        isReused = numberOf(mine) == number;
    }
    if (!isReused)
        GTEST_SKIP() << "The file system did not give the number of a deleted file to the next.";
    QFile::rename(mine, path);
    read.add(path, *openToRead(path));
    QFile::rename(path, mine);
    EXPECT_TRUE(read.includes(mine));
}

// On an overlay, as a container's root is, a file of the lower layer is copied up to the upper one
// when it is renamed or linked: it keeps its device and its number, and is born again.
TEST_F(Files, AFileReadFromTheLowerLayerOfAnOverlayStaysKnownOnceItIsCopiedUp)
{
    if (!qEnvironmentVariableIsSet(ownMounts))
        return runWithOwnMounts();
    const QDir layers(folder.path());
    for (const char* layer : {"lower", "upper", "work", "merged"})
        ASSERT_TRUE(layers.mkdir(layer));
    for (const char* name : {"renamed", "linked"})
        writeFile(layers.filePath("lower/") + name, "read");
    const QByteArray merged = QFile::encodeName(layers.filePath("merged"));
    const QByteArray options = "lowerdir=" + QFile::encodeName(layers.filePath("lower")) +
                               ",upperdir=" + QFile::encodeName(layers.filePath("upper")) +
                               ",workdir=" + QFile::encodeName(layers.filePath("work"));
    if (::mount("overlay", merged.constData(), "overlay", 0, options.constData()) != 0)
        GTEST_SKIP() << "No overlay could be mounted: " << std::strerror(errno);
    const auto unmount = qScopeGuard([&] { ::umount2(merged.constData(), MNT_DETACH); });

    const QDir overlay(layers.filePath("merged"));
    writeFile(overlay.filePath("made"), "read"); // in the upper layer, where numbers are freed
    ReadFiles read;
    for (const char* name : {"renamed", "linked", "made"})
        read.add(overlay.filePath(name), *openToRead(overlay.filePath(name)));

    ASSERT_TRUE(QFile::rename(overlay.filePath("renamed"), overlay.filePath("yoz.bmp")));
    ASSERT_EQ(runTool("ln", {"linked", "zox.bmp"}, overlay.path()).status, 0);
    EXPECT_TRUE(read.includes(overlay.filePath("yoz.bmp")));
    // In a user namespace, an overlay cannot note a copied-up file's origin, and gives the link a
    // number of its own: no number tells it then, only the name read.
    if (numberOf(overlay.filePath("zox.bmp")) == numberOf(overlay.filePath("linked"))) {
        EXPECT_TRUE(read.includes(overlay.filePath("zox.bmp")));
    }

    // The program's own outputs are written again, though one may get the deleted file's number.
    QFile::remove(overlay.filePath("made"));
    for (int time = 0; time < 2; ++time) {
        EXPECT_FALSE(read.includes(overlay.filePath("xoy.bmp"))) << time;
        writeFile(overlay.filePath("xoy.bmp"), "picture");
    }
}

} // namespace lumeno::test
