// lm -out gif [-quiet] [-D] [-colors COUNT] IMAGE...
// lm -out jpeg -o NAME [-quiet] [-D] IMAGE
//
// Converts Lumeno's pictures. It is always quiet on success, and always keeps its input files.

#include "converter/gif.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/programs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <limits>
#include <optional>

namespace {

using namespace lumeno;

constexpr char name[] = "lm";

struct Options {
    QString format;
    QString output;
    int colours = 256;
    QStringList inputs;
};

std::optional<Options> parseOptions(QStringList arguments)
{
    Options options;
    while (!arguments.isEmpty()) {
        const QString word = arguments.takeFirst();
        if (word == "-out" && !arguments.isEmpty())
            options.format = arguments.takeFirst();
        else if (word == "-o" && !arguments.isEmpty())
            options.output = arguments.takeFirst();
        else if (word == "-colors" && !arguments.isEmpty())
            options.colours = arguments.takeFirst().toInt();
        else if (!word.startsWith('-'))
            options.inputs << word;
        else if (word != "-quiet" && word != "-D")
            return std::nullopt;
    }

    const bool toGif = options.format == "gif" && options.output.isEmpty() &&
                       !options.inputs.isEmpty() && options.colours >= 2 && options.colours <= 256;
    const bool toJpeg =
        options.format == "jpeg" && !options.output.isEmpty() && options.inputs.size() == 1;
    return toGif || toJpeg ? std::optional(options) : std::nullopt;
}

/// Notes whether its reader wanted more than there is.
class WatchedBuffer : public QBuffer {
public:
    bool ranOut = false;

protected:
    qint64 readData(char* data, qint64 wanted) override
    {
        const qint64 count = QBuffer::readData(data, wanted);
        ranOut |= count < wanted;
        return count;
    }
};

/// The largest file worth reading. Qt decodes no picture beyond its allocation limit (in MB, 0 for
/// none), and a picture's file holds less than the picture decoded: Lumeno's bitmaps three bytes
/// for every four, and its snapshots less.
qint64 largestPictureFile()
{
    const qint64 megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? megabytes << 20 : std::numeric_limits<qint64>::max();
}

QImage readImage(const QString& path)
{
    WatchedBuffer file;
    file.setData(readFile(path, largestPictureFile()));
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    const bool isBitmap = reader.format() == "bmp";

    file.ranOut = false;
    QImage image = reader.read();
    if (image.isNull())
        throw Failure("read", path, reader.errorString());
    if (isBitmap && file.ranOut) // Qt would leave the missing rows black
        throw Failure("read", path, "The file ends before the picture does.");
    return image;
}

QString outputOf(const QString& input, const Options& options)
{
    if (options.format == "jpeg")
        return options.output;
    const QFileInfo file(input);
    return QDir::cleanPath(file.dir().filePath(file.completeBaseName() + ".gif"));
}

/// Refuses, before anything is written, an output that would replace an input, or another output.
void checkOutputs(const Options& options)
{
    const QStringList& inputs = options.inputs;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QString output = outputOf(inputs[i], options);
        for (qsizetype j = 0; j < inputs.size(); ++j) {
            if (isSameFile(output, inputs[j]))
                throw Failure("write", output, "It is one of the input files.");
            if (j > i && isSameFile(output, outputOf(inputs[j], options))) {
                throw Failure("write", output,
                              QString("Both %1 and %2 would be converted to it.")
                                  .arg(QDir::toNativeSeparators(inputs[i]),
                                       QDir::toNativeSeparators(inputs[j])));
            }
        }
    }
}

void convert(const QString& input, const Options& options)
{
    const QImage image = readImage(input);
    const QString output = outputOf(input, options);
    if (options.format == "jpeg")
        return writeImage(output, image, "JPEG");

    const QByteArray gif = encodeGif(image, options.colours);
    if (gif.isEmpty())
        throw Failure("write", output, "The picture does not fit the GIF format.");
    writeFile(output, gif);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const std::optional<Options> options = parseOptions(QCoreApplication::arguments().mid(1));
    if (!options) {
        reportToLumeno(name, "Usage: lm -out gif [-quiet] [-D] [-colors COUNT] IMAGE...\n"
                             "       lm -out jpeg -o NAME [-quiet] [-D] IMAGE");
        return 2;
    }

    try {
        checkOutputs(*options);
    } catch (const Failure& failure) {
        reportToLumeno(name, failure.what());
        return 1;
    }

    int status = 0;
    for (const QString& input : options->inputs) {
        try {
            convert(input, *options);
        } catch (const Failure& failure) {
            reportToLumeno(name, failure.what());
            status = 1;
        }
    }
    return status;
}
