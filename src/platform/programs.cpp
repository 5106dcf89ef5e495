#include "platform/programs.h"

#include "platform/dialogs.h"
#include "platform/files.h"

#include <QDesktopServices>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

#include <array>
#include <cstring>
#include <iostream>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <unistd.h>
#endif

namespace lumeno {
namespace {

#ifdef Q_OS_WIN
constexpr char programSuffix[] = ".exe";
#else
constexpr char programSuffix[] = "";
#endif

/// The desktop's own program that shows a document in the program chosen for it. It ends with an
/// error status when that program cannot be started.
#ifdef Q_OS_MACOS
constexpr char pageOpener[] = "open";
#else
constexpr char pageOpener[] = "xdg-open";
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
                     const QString& folder, QObject* parent, Output output, Input input)
    : QProcess(parent), name_(name)
{
    if (output == Output::Forwarded)
        setProcessChannelMode(ForwardedChannels);
    setWorkingDirectory(folder);
    start(QDir(appPath).absoluteFilePath(name + programSuffix), arguments,
          input == Input::Written ? ReadWrite : ReadOnly);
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
    const std::optional<QString> why = reason();
    return why ? std::optional(Failure::ofProgram(program(), *why)) : std::nullopt;
}

std::optional<QString> Companion::reason()
{
    if (exitStatus() == CrashExit)
        return crashReason(exitCode());
    if (exitCode() == 0)
        return std::nullopt;
    const QString message = ownMessage(name_, readAllStandardError());
    return message.isEmpty() ? QString("It ended with the status %1.").arg(exitCode()) : message;
}

namespace {

/// Once the companion has ended, if it failed: runs `handler` with the reason.
void whenFailed(Companion* companion, QWidget* mainWindow,
                const std::function<void(const QString&)>& handler)
{
    QObject::connect(companion, &QProcess::finished, mainWindow, [=] {
        if (const std::optional<QString> reason = companion->reason())
            handler(*reason);
        companion->deleteLater();
    });
}

} // namespace

void startConverter(QWidget* owner, const QString& appPath, const QStringList& arguments,
                    const QString& folder, const std::function<void()>& onFailure)
{
    QWidget* mainWindow = owner->window();
    auto* converter = new Companion(appPath, "lm", arguments, folder, mainWindow);
    whenFailed(converter, mainWindow, [=](const QString& reason) {
        onFailure();
        showFailure(mainWindow, Failure::ofProgram(converter->program(), reason));
    });
}

LumenoInput::LumenoInput(std::function<void(QByteArrayView)> heard) : heard_(std::move(heard))
{
#ifdef Q_OS_UNIX
    if (::isatty(STDIN_FILENO))
        return;
    notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LumenoInput::takeWaiting);
#endif
}

void LumenoInput::takeWaiting()
{
    constexpr qsizetype longestLine = 1 << 20; // bytes: a line is far shorter

#ifdef Q_OS_UNIX
    while (notifier_ && notifier_->isEnabled()) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        if (::poll(&input, 1, 0) <= 0)
            break; // nothing more has come
        std::array<char, 4096> block{};
        const ssize_t count = ::read(STDIN_FILENO, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) { // Lumeno has closed it, or it cannot be read
            notifier_->setEnabled(false);
            break;
        }
        rest_.append(block.data(), count);
    }
#endif
    qsizetype end = 0;
    while ((end = rest_.indexOf('\n')) >= 0) {
        heard_(QByteArrayView(rest_).first(end));
        rest_.remove(0, end + 1);
    }
    if (rest_.size() > longestLine) // no line of Lumeno's
        rest_.clear();
}

void reportToLumeno(const QString& name, const std::string& message)
{
    for (const QString& line : QString::fromStdString(message).split('\n'))
        std::cerr << (ownMark(name) + line).toStdString() << '\n';
}

void openInBrowser([[maybe_unused]] QWidget* owner, const QString& page)
{
#ifdef Q_OS_WIN // where the desktop says at once whether the page could be shown
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        throw Failure("open", page, "The default browser did not start.");
#else
    // Qt starts the opener and forgets it, so only its status tells that no browser came.
    const QString opener = QStandardPaths::findExecutable(pageOpener);
    if (opener.isEmpty())
        throw Failure("open", page,
                      QString("There is no %1, which starts the default browser.").arg(pageOpener));
    QWidget* mainWindow = owner->window();
    auto* browser = new Companion(QFileInfo(opener).path(), pageOpener, {page}, folderOf(page),
                                  mainWindow, Companion::Output::Forwarded);
    whenFailed(browser, mainWindow, [=](const QString& reason) {
        showFailure(mainWindow,
                    Failure("open", page,
                            QDir::toNativeSeparators(browser->program()) +
                                ", which starts the default browser, failed.\n" + reason));
    });
#endif
}

} // namespace lumeno
