#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class QImage;

namespace lumeno {

/// What to do when the name to be written is a symbolic link.
enum class Links {
    Replace, ///< for names that the program chose: anyone may have planted the link
    Follow,  ///< for names that the user chose
};

/// Replaces a file whole, or throws a Failure and leaves it as it was.
/// Every file that the programs write goes through here.
void writeFile(const QString& path, QByteArrayView content, Links links = Links::Replace);

/// The same for a picture, in a format such as "BMP".
void writeImage(const QString& path, const QImage& image, const char* format,
                Links links = Links::Replace);

/// A file, wherever it is: its device and its number there, which it keeps when it is renamed, and
/// when it was made, which tells it from a later file that was given the number of a deleted one.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t number = 0; ///< 0 where the platform does not tell
    std::int64_t born = 0;    ///< in nanoseconds since 1970, or 0 where it is not known

    /// Whether it is that file, as near as can be told.
    bool isSameAs(const FileId& other) const;

    bool operator==(const FileId&) const = default;
};

/// The files that the user chose to read in this run, whichever window reads or writes. No output
/// may replace one of them, wherever it is now, nor what stands in its place: the link by which it
/// was chosen, or a file saved over it since. A name where nothing stands any more is free. A file
/// that this process made after one was read is not that one, even under its number: that one had
/// gone, or the number would not have been free. Where the device or the number does not last, as
/// on FAT or on a disk mounted again, a file is known by its name alone.
///
/// A companion program that writes files learns them from Lumeno, one line for each.
class ReadFiles {
public:
    /// Notes a file that is open to read, under the name by which it was chosen. One that is noted
    /// again is told again.
    void add(const QString& path, const QFile& file);

    /// Whether writing to the name could replace one of them.
    bool includes(const QString& path) const;

    /// Throws a Failure if it could.
    void checkSpares(const QString& output) const;

    /// Each file as a line, ended by a line feed.
    QByteArray lines() const;

    /// Takes in a file from its line, without the line feed. Passes over what is no such line.
    void learn(QByteArrayView line);

    /// Has `told` run with the line of each file that is added from now on.
    void onAdded(std::function<void(const QByteArray& line)> told) { told_ = std::move(told); }

private:
    struct Read {
        FileId file;
        QString chosen; ///< the name, with its folder's links followed; empty once given up
        QString target; ///< and with its own link followed too; likewise
        std::chrono::steady_clock::time_point noted = std::chrono::steady_clock::now();

        QByteArray line() const;
        bool isSameReadAs(const Read& other) const
        {
            return file == other.file && chosen == other.chosen && target == other.target;
        }
    };

    void add(const Read& read);

    mutable std::vector<Read> files_; ///< whose places are given up as they are seen empty
    std::function<void(const QByteArray&)> told_;
};

/// Opens an ordinary file to read, or a link to one, and refuses anything else (a folder, a
/// device, a FIFO) without waiting for it. Throws a Failure.
std::unique_ptr<QFile> openToRead(const QString& path);

/// The whole of an ordinary file. One of more than `limit` bytes is refused without being read
/// whole, even if it grows while it is read. Throws a Failure.
QByteArray readFile(const QString& path, qint64 limit = std::numeric_limits<qint64>::max());

/// Whether two names lead to the same file, or would once a file is written under the first.
bool isSameFile(const QString& first, const QString& second);

/// A file's folder with the platform's separators, ending in one.
QString folderOf(const QString& path);

/// A file as it was at one moment, to tell later whether it is still the same one.
class FileStamp {
public:
    FileStamp() = default;
    explicit FileStamp(const QString& path);

    const QString& path() const { return path_; }

    /// Whether there is a file now that was written after the stamp was taken.
    bool isSuperseded() const;

    /// Whether the file is still the one of the stamp.
    bool isUnchanged() const;

    /// Deletes the file, unless it has been replaced since.
    void removeFile() const;

    bool operator==(const FileStamp&) const = default;

private:
    QString path_;
    qint64 size_ = -1; ///< negative if there was no file
    QDateTime modified_;
    QDateTime born_;
};

} // namespace lumeno
