#include "platform/programs.h"

#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QUrl>

namespace lumeno {
namespace {

#ifdef Q_OS_WIN
constexpr char programSuffix[] = ".exe";
#else
constexpr char programSuffix[] = "";
#endif

} // namespace

Companion::Companion(const QString& appPath, const QString& name, const QStringList& arguments,
                     const QString& folder, QObject* parent)
    : QProcess(parent)
{
    setWorkingDirectory(folder);
    start(QDir(appPath).absoluteFilePath(name + programSuffix), arguments, ReadOnly);
    if (!waitForStarted()) {
        const bool missing = !QFileInfo::exists(program());
        throw Failure("start", program(), missing ? "The program is missing." : errorString());
    }
}

Companion::~Companion()
{
    setProcessState(NotRunning); // or QProcess would kill the program
}

std::optional<Failure> Companion::failure()
{
    if (exitStatus() == NormalExit && exitCode() == 0)
        return std::nullopt;
    QString reason = QString::fromLocal8Bit(readAllStandardError()).trimmed();
    if (reason.isEmpty() && exitStatus() == NormalExit)
        reason = QString("It ended with the status %1.").arg(exitCode());
    return Failure("run", program(), reason.isEmpty() ? errorString() : reason);
}

void startConverter(QWidget* owner, const QString& appPath, const QStringList& arguments,
                    const QString& folder, const std::function<void()>& onFailure)
{
    QWidget* mainWindow = owner->window();
    auto* converter = new Companion(appPath, "lm", arguments, folder, mainWindow);
    QObject::connect(converter, &QProcess::finished, mainWindow, [=] {
        if (const auto failure = converter->failure()) {
            onFailure();
            showFailure(mainWindow, *failure);
        }
        converter->deleteLater();
    });
}

void openInBrowser(const QString& page)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        throw Failure("open", page, "The default browser did not start.");
}

} // namespace lumeno
