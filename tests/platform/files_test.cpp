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

TEST_F(Files, AnOutputMustNotReplaceAFileThatWasRead)
{
    writeFile(path, "read");
    QDir(folder.path()).mkdir("sub");
    QFile::link(path, folder.filePath("link"));
    QFile::link(folder.path(), folder.filePath("same"));
    const std::tuple<QString, QString, bool> cases[] = {
        {"report", "report", true},
        {"sub/../report", "same/report", true}, // one file, spelt two ways
        {"link", "link", true},                 // the link would be replaced
        {"report", "link", true},               // the file that it leads to
        {"link", "report", true},               // which leads to it
        {"sub/report", "report", false},
        {"new", "report", false},
        {"report", "", false},
    };
    for (const auto& [output, source, refused] : cases) {
        ReadFiles read;
        if (!source.isEmpty())
            read.add(folder.filePath(source));
        read.add(folder.filePath("sub/other")); // each file read counts, not only the last
        const auto check = [&] { read.checkSpares(folder.filePath(output)); };
        if (refused)
            EXPECT_THROW(check(), Failure) << output.toStdString();
        else
            EXPECT_NO_THROW(check()) << output.toStdString();
        EXPECT_EQ(read.includes(folder.filePath(output)), refused) << output.toStdString();
    }
}

} // namespace lumeno::test
