#include "platform/failure.h"
#include "support/window_test.h"

namespace lumeno::test {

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
    writer.start("sh", {"-c", "echo opened > \"$0\"", fifo});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(eventually([&] {
        QFile waitsFor(QString("/proc/%1/wchan").arg(writer.processId()));
        return waitsFor.open(QIODevice::ReadOnly) && waitsFor.readAll() == "wait_for_partner";
    }));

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
    for (int index = 0; const Case& test : cases) {
        const QDir in(folder.filePath(QString::number(index++)));
        in.mkpath("sub");
        writeFile(in.filePath("report"), "read");
        QFile::link(in.filePath("report"), in.filePath("link"));
        QFile::link(in.path(), in.filePath("same"));

        ReadFiles read;
        if (!test.chosen.isEmpty())
            read.add(in.filePath(test.chosen), *openToRead(in.filePath(test.chosen)));
        writeFile(in.filePath("sub/other"), "");
        const QString other = in.filePath("sub/other"); // each file read counts, not only the last
        read.add(other, *openToRead(other));
        ASSERT_EQ(runTool("sh", {"-c", test.since}, in.path()).status, 0);

        const QString output = in.filePath(test.output);
        const std::string trace = test.output.toStdString() + " after " + test.since;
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

} // namespace lumeno::test
