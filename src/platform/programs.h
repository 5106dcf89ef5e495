#pragma once

// Starting outside programs. Arguments reach them one by one, never through a shell.

#include "platform/failure.h"

#include <QProcess>

#include <functional>
#include <optional>
#include <string>

class QSocketNotifier;

namespace lumeno {

/// A companion program that runs beside Lumeno. It goes on running if this object is destroyed.
class Companion : public QProcess {
public:
    /// What it writes: kept for Lumeno to read, or passed on to Lumeno's own output, as for a
    /// program that may run for long and is only judged by its status.
    enum class Output { Kept, Forwarded };

    /// What it reads: nothing, or what Lumeno writes to it.
    enum class Input { Closed, Written };

    /// Starts the program of that name in `appPath`, working in `folder`. Throws a Failure.
    Companion(const QString& appPath, const QString& name, const QStringList& arguments,
              const QString& folder, QObject* parent = nullptr, Output output = Output::Kept,
              Input input = Input::Closed);
    ~Companion() override;

    /// Once the program has finished: why, if it did not succeed.
    std::optional<Failure> failure();

    /// The same, in words that follow what failed.
    std::optional<QString> reason();

private:
    QString name_;
};

/// Starts the image converter without waiting for it; throws a Failure if it does not start.
/// Should it fail later, `onFailure` runs and a message appears over `owner`'s main window.
void startConverter(
    QWidget* owner, const QString& appPath, const QStringList& arguments, const QString& folder,
    const std::function<void()>& onFailure = [] {});

/// For a companion program: hands on what Lumeno writes to its standard input, a line at a time
/// without its line feed, as it comes. A terminal is not read, and Lumeno may have sent nothing.
class LumenoInput : public QObject {
public:
    explicit LumenoInput(std::function<void(QByteArrayView line)> heard);

    /// Takes at once what has come so far, as it might not have been handed on yet.
    void takeWaiting();

private:
    std::function<void(QByteArrayView)> heard_;
    QByteArray rest_; ///< of a line whose end has not come yet
    QSocketNotifier* notifier_ = nullptr;
};

/// For a companion program: writes its message to the standard error, where Lumeno finds it should
/// the program fail. Each line begins with the program's name, which tells it from what Qt and the
/// libraries below it write there.
void reportToLumeno(const QString& name, const std::string& message);

/// Shows a local page in the desktop's default browser, without waiting for it. Throws a Failure if
/// the browser cannot be started; should it fail to show the page, a message appears over `owner`'s
/// main window.
void openInBrowser(QWidget* owner, const QString& page);

} // namespace lumeno
