/*
 * Creates the QApplication first, because widgets need one, then shows the main window and runs
 * the event loop.
 */
#include "frame/main_window.h"
#include "platform/look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Lumeno");
    lumeno::applyLook();

    lumeno::MainWindow window(QApplication::applicationDirPath());
    window.start();
    return QApplication::exec();
}
