#pragma once

// What the tests of windows have in common.

#include "platform/files.h"
#include "support/driver.h"

#include <QAbstractButton>
#include <QProcess>
#include <QRegularExpression>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace lumeno::test {

using testing::ElementsAre;
using testing::IsEmpty;

inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << '[' << message.title.toStdString() << "] " << message.text.toStdString();
}

/// A critical message that holds all of those texts.
template <class... Texts>
auto failureWith(Texts... texts)
{
    return testing::Truly([=](const Message& message) {
        return message.icon == QMessageBox::Critical && (message.text.contains(texts) && ...);
    });
}

/// The message that a Failure gets: the headline and the reason, under the program's name.
inline Message failureMessage(const QString& text)
{
    return {"Lumeno", text, QMessageBox::Critical};
}

/// For Driver::onMessage.
inline void answerYes(QMessageBox& box)
{
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
}

struct ToolResult {
    int status;
    QString output;
    QString errors;
};

inline ToolResult runTool(const QString& program, const QStringList& arguments,
                          const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("Could not run " + program.toStdString());
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

/// The format of an image as ImageMagick, which decodes all of it, sees it.
inline QString imageFormat(const QString& path)
{
    return runTool("identify", {"-regard-warnings", "-format", "%m%[mean]", path})
        .output.section(QRegularExpression("[0-9]"), 0, 0);
}

/// Makes a FIFO, whose opening to read waits for a writer, and returns its path.
inline QString makeFifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("Could not make a FIFO");
    return path;
}

/// Makes a UNIX socket, which stays in its folder once it is closed, and returns its path.
inline QString makeSocket(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(),
                std::min(std::size_t(name.size()), sizeof address.sun_path - 1));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    if (!bound)
        throw std::runtime_error("Could not make a socket");
    return path;
}

/// While it lives, writes beyond a small size fail, as on a disk that fills up.
class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit small{.rlim_cur = 2000, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit before_{};
};

/// A program folder with the real converter, and a shell script in place of the viewer, whose
/// menu no test in this process could reach. The script finds a picture to save in $snapshot.
class ScriptedPrograms {
public:
    /// That of the whole snapshot: its three channels differ, so that no two change places unseen.
    static constexpr QColor snapshotColour{210, 90, 30};

    explicit ScriptedPrograms(const QString& viewerScript)
    {
        QFile::link(PROGRAM_FOLDER "/lm", folder_.filePath("lm"));
        QFile::link(PROGRAM_FOLDER "/lumeno.hlp", folder_.filePath("lumeno.hlp"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(snapshotColour);
        picture.save(folder_.filePath("snapshot.png"));

        script("mathview3d", "snapshot=\"$(dirname \"$0\")/snapshot.png\"\n" + viewerScript);
    }

    QString path() const { return folder_.path(); }
    void remove(const QString& program) { QFile::remove(folder_.filePath(program)); }

    /// Puts a shell script in the place of that program.
    void script(const QString& program, const QString& script)
    {
        const QString path = folder_.filePath(program);
        remove(program);
        writeFile(path, "#!/bin/sh\n" + script.toUtf8() + '\n');
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir folder_;
};

} // namespace lumeno::test
