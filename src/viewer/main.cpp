// mathview3d -mvfile SCENE [+mvs] [-mvts LINE_WIDTH]
//
// Shows a scene that Lumeno exported. "+mvs" marks a scene with a surface, which needs nothing
// special here. One line on the standard output tells Lumeno that the file may now be deleted,
// and another tells it of each snapshot. Lumeno writes to the standard input the files that were
// read in its run, which a snapshot must not replace, even once Lumeno has ended.

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/look.h"
#include "platform/programs.h"
#include "shared/qt_text.h"
#include "shared/snapshot.h"
#include "shared/text_reader.h"
#include "viewer/viewer_window.h"

#include <QApplication>

#include <csignal>
#include <iostream>
#include <sstream>

namespace {

using namespace lumeno;

constexpr char name[] = "mathview3d";

struct Options {
    QString scene;
    double lineWidth = 0.01;
};

std::optional<Options> parseOptions(QStringList arguments)
{
    Options options;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == "-mvfile" && !arguments.isEmpty())
            options.scene = arguments.takeFirst();
        else if (option == "-mvts" && !arguments.isEmpty())
            options.lineWidth = std::clamp(numberIn(arguments.takeFirst()), 0.0, 1.0);
        else if (option != "+mvs")
            return std::nullopt;
    }
    return options.scene.isEmpty() ? std::nullopt : std::optional(options);
}

viewer::Model loadModel(const QString& path)
{
    // Far more than the largest scene that Lumeno writes: about 3 MB, for 32,767 dipoles.
    constexpr qint64 largestScene = 64 << 20; // bytes

    std::istringstream text(readFile(path, largestScene).toStdString());
    std::cout << "read" << std::endl;
    try {
        return viewer::readModel(text);
    } catch (const ReadError& error) {
        throw Failure("read", path, error.what());
    }
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN); // Lumeno, which holds the output's other end, may end first
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(name);
    applyLook();

    const std::optional<Options> options = parseOptions(QApplication::arguments().mid(1));
    if (!options) {
        reportToLumeno(name, "Usage: mathview3d -mvfile SCENE [+mvs] [-mvts LINE_WIDTH]");
        return 2;
    }

    ReadFiles readFiles;
    LumenoInput lumeno([&](QByteArrayView line) { readFiles.learn(line); });
    const auto checkSnapshot = [&](const QString& path) {
        lumeno.takeWaiting();
        readFiles.checkSpares(path);
    };
    try {
        viewer::ViewerWindow window(loadModel(options->scene), options->lineWidth, checkSnapshot);
        window.setWindowTitle(options->scene + " - mathview3d");
        QObject::connect(&window, &viewer::ViewerWindow::snapshotSaved,
                         [] { std::cout << snapshotReport << std::endl; });
        window.show();
        return QApplication::exec();
    } catch (const Failure& failure) {
        reportToLumeno(name, failure.what());
        showFailure(nullptr, failure);
        return 1;
    }
}
