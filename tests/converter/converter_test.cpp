/*
 * Runs the lm program on small pictures in a temporary folder and checks its exit status, its
 * error text and the files it leaves. The fixture paints one test picture, which the tests save,
 * cut short or link under the names they need. A failed conversion must say which file is at fault
 * and leave earlier files as they were. lm() runs in that folder, so the command lines can use
 * bare file names.
 */
#include "support/window_test.h"

#include <QImageReader>
#include <QPainter>

namespace lumeno::test {

struct Converter : testing::Test {
    Converter()
    {
        // The lines end at or above y = 38 and the blocks begin at y = 48, so neither touches the
        // other and a white strip stays between them.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int hue = 0; hue < 360; hue += 10) { // far more than 256 shades
            painter.setPen(QColor::fromHsv(hue, 255, 255));
            painter.drawLine(0, 0, 100, hue / 9);
        }
        for (int i = 0; i < 3; ++i)
            painter.fillRect(blockAt(i), blocks[i]);
    }

    /// Where each colour of a block lies: in whole squares of 16 pixels, as a JPEG codes them.
    static QRect blockAt(int i) { return {40 * i, 48, 40, 48}; }

    /// Colours whose three channels all differ, so that no two of them can change places unseen.
    static constexpr QColor blocks[] = {{200, 120, 40}, {30, 90, 220}, {110, 230, 160}};

    // Unsetting both variables shows that the converter needs no display. The command line is
    // split at each space, so a path must not contain one.
    ToolResult lm(const QString& commandLine)
    {
        return runTool("env",
                       QString("-u DISPLAY -u QT_QPA_PLATFORM").split(' ')
                           << PROGRAM_FOLDER "/lm" << commandLine.split(' '),
                       folder.path());
    }

    QTemporaryDir folder;
    QImage picture{120, 96, QImage::Format_RGB32};
};

TEST_F(Converter, MakesGifsWithTheMainColoursExact)
{
    picture.save(folder.filePath("xoy.bmp"));
    picture.save(folder.filePath("yoz.bmp"));
    EXPECT_EQ(lm("-out gif -quiet -D -colors 256 xoy.bmp yoz.bmp").status, 0);
    // entryList sorts by name, and the exact list also shows that no temporary file is left
    // behind.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files),
                ElementsAre("xoy.bmp", "xoy.gif", "yoz.bmp", "yoz.gif"));

    for (const char* name : {"xoy.gif", "yoz.gif"}) {
        const QImage gif(folder.filePath(name));
        ASSERT_EQ(gif.size(), picture.size()) << name;
        // In the white strip between the lines and the blocks.
        EXPECT_EQ(gif.pixelColor(5, 44), Qt::white) << name;
        for (int i = 0; i < 3; ++i) {
            // bottomRight() is the last pixel inside the block, so both corners must have its
            // colour.
            for (const QPoint corner : {blockAt(i).topLeft(), blockAt(i).bottomRight()})
                EXPECT_EQ(gif.pixelColor(corner), blocks[i]) << name << ' ' << i;
        }
    }
}

TEST_F(Converter, RefusesATruncatedBitmap)
{
    const QString bitmap = folder.filePath("xoy.bmp");
    // Once with full colours and once with a palette, which are laid out differently in a bitmap.
    for (const auto format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
        picture.convertToFormat(format).save(bitmap);
        const QByteArray whole = readFile(bitmap);
        // The whole file must convert first, so that the failures below come from the missing
        // bytes. The GIF is then removed, or it would pass for output of the failed runs.
        EXPECT_EQ(lm("-out gif xoy.bmp").status, 0);
        QFile::remove(folder.filePath("xoy.gif"));

        // One missing byte is the hardest case to notice: all but the last pixels are there.
        for (const qsizetype size : {whole.size() / 2, whole.size() - 1}) {
            writeFile(bitmap, whole.left(size));
            const ToolResult result = lm("-out gif -quiet -D -colors 256 xoy.bmp");
            EXPECT_NE(result.status, 0);
            EXPECT_TRUE(result.errors.contains("xoy.bmp"));
            EXPECT_FALSE(QFile::exists(folder.filePath("xoy.gif")));
        }
    }
}

TEST_F(Converter, MakesAJpegOrLeavesTheEarlierOne)
{
    const QString snapshot = folder.filePath("mview3d.png");
    const QString commandLine = "-out jpeg -o da.jpg -quiet -D mview3d.png";
    picture.save(snapshot);
    EXPECT_EQ(lm(commandLine).status, 0);
    EXPECT_EQ(imageFormat(folder.filePath("da.jpg")), "JPEG");
    const QImage jpeg(folder.filePath("da.jpg"));
    ASSERT_EQ(jpeg.size(), picture.size());
    for (int i = 0; i < 3; ++i) {
        // JPEG changes colours slightly, most of all at edges, so the middle of each block is
        // compared, with 8 levels of leeway per channel.
        const QColor shown = jpeg.pixelColor(blockAt(i).center());
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            EXPECT_NEAR((shown.*channel)(), (blocks[i].*channel)(), 8) << i;
    }
    const QByteArray earlier = readFile(folder.filePath("da.jpg"));

    // Cut to 200 bytes, the picture still has the start of a PNG but not its end. The earlier JPEG
    // must survive byte for byte.
    writeFile(snapshot, readFile(snapshot).left(200));
    const ToolResult result = lm(commandLine);
    EXPECT_NE(result.status, 0);
    EXPECT_TRUE(result.errors.contains("mview3d.png"));
    EXPECT_EQ(readFile(folder.filePath("da.jpg")), earlier);
    EXPECT_NE(lm("-out tiff mview3d.png").status, 0);
}

TEST_F(Converter, WritesNeitherOverAnInputNorTwiceOverAnOutput)
{
    // Leaves im.gif without its source, so that below it is an input whose output would have the
    // same name.
    picture.save(folder.filePath("im.bmp"));
    ASSERT_EQ(lm("-out gif im.bmp").status, 0);
    QFile::remove(folder.filePath("im.bmp"));
    for (const char* name : {"good.png", "x.bmp", "x.png"})
        picture.save(folder.filePath(name));
    // A second name for good.png: writing good.png from the link would overwrite the input, though
    // the names differ.
    QFile::link("good.png", folder.filePath("link.png"));
    // Maps each name to its bytes, so a comparison finds files that were changed, added or lost.
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
            files[file.fileName()] = readFile(file.filePath());
        return files;
    };

    const auto before = contents();
    // The first three would write over their own input, and the last would make x.gif twice.
    for (const char* commandLine : {"-out gif im.gif", "-out jpeg -o good.png -quiet -D good.png",
                                    "-out jpeg -o good.png ./link.png", "-out gif x.bmp ./x.png"}) {
        const ToolResult result = lm(commandLine);
        EXPECT_NE(result.status, 0) << commandLine;
        EXPECT_TRUE(result.errors.startsWith("lm: Could not write")) << commandLine;
        EXPECT_TRUE(contents() == before) << commandLine;
    }
}

TEST_F(Converter, RefusesWhatCannotBeAPictureWithoutReadingIt)
{
    QFile tooLarge(folder.filePath("large.bmp")); // holds nothing: it takes no room on the disk
    tooLarge.open(QIODevice::WriteOnly);
    // The limit is in megabytes, so the shift by 20 bits turns it into bytes and the + 1 goes just
    // past it. Without the 64-bit type, a limit of 2048 would overflow.
    tooLarge.resize((qint64(QImageReader::allocationLimit()) << 20) + 1);
    // Reading /dev/zero would never end, and opening a pipe that has no writer would block, so
    // these must be refused by their kind alone.
    const std::pair<QString, QString> cases[] = {
        {"/dev/zero", "not an ordinary file"},
        {makeFifo(folder.filePath("fifo")), "not an ordinary file"},
        {tooLarge.fileName(), "larger than"}};
    for (const auto& [path, reason] : cases) {
        const ToolResult result = lm("-out jpeg -o z.jpg -quiet -D " + path);
        EXPECT_NE(result.status, 0);
        EXPECT_TRUE(result.errors.contains(path) && result.errors.contains(reason))
            << result.errors.toStdString();
        EXPECT_FALSE(QFile::exists(folder.filePath("z.jpg")));
    }
}

} // namespace lumeno::test
