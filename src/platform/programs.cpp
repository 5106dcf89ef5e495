#include "platform/programs.h"

#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstring>
#include <iostream>

namespace lumeno {
namespace {

#ifdef Q_OS_WIN
constexpr char programSuffix[] = ".exe";
#else
constexpr char programSuffix[] = "";
#endif

QString ownMark(const QString& name)
{
    return name + ": ";
}

/// The lines that the program marked as its own, without the mark.
QString ownMessage(const QString& name, const QByteArray& errors)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(errors).remove('\r').split('\n')) {
        if (line.startsWith(ownMark(name)))
            lines << line.sliced(ownMark(name).size());
    }
    return lines.join('\n');
}

/// On Unix, Qt gives the signal that ended a program which crashed as its exit code.
QString crashReason([[maybe_unused]] int signal)
{
#ifdef Q_OS_UNIX
    return QString("It was ended by signal %1 (%2).").arg(signal).arg(strsignal(signal));
#else
    return "It crashed.";
#endif
}

} // namespace

Companion::Companion(const QString& appPath, const QString& name, const QStringList& arguments,
                     const QString& folder, QObject* parent)
    : QProcess(parent), name_(name)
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
    if (exitStatus() == CrashExit)
        return Failure::ofProgram(program(), crashReason(exitCode()));
    if (exitCode() == 0)
        return std::nullopt;
    const QString reason = ownMessage(name_, readAllStandardError());
    return Failure::ofProgram(
        program(),
        reason.isEmpty() ? QString("It ended with the status %1.").arg(exitCode()) : reason);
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

void reportToLumeno(const QString& name, const std::string& message)
{
    for (const QString& line : QString::fromStdString(message).split('\n'))
        std::cerr << (ownMark(name) + line).toStdString() << '\n';
}

void openInBrowser(const QString& page)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        throw Failure("open", page, "The default browser did not start.");
}

} // namespace lumeno
