#include "platform/files.h"

#include "platform/failure.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QScopeGuard>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#endif

namespace lumeno {
namespace {

constexpr char notOrdinary[] = "It is not an ordinary file.";

/// Without this, a power cut just after the rename could leave an empty file under the name.
bool syncToDisk([[maybe_unused]] QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
#else
    return true;
#endif
}

#ifdef Q_OS_UNIX
/// The file is checked once it is open, so nothing can be put in its place between the two.
/// O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
/// from becoming the program's own.
///
/// The name is checked first as well: opening a device can reset what it drives, and opening a
/// socket only fails, for a reason that would mislead.
int openOrdinaryFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (struct stat status{}; ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        throw Failure("read", path, notOrdinary);

    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        throw Failure("read", path, qt_error_string());
    auto closeHandle = qScopeGuard([handle] { ::close(handle); });

    struct stat status {};
    if (::fstat(handle, &status) != 0)
        throw Failure("read", path, qt_error_string());
    if (!S_ISREG(status.st_mode))
        throw Failure("read", path, notOrdinary);
    // Reads wait again as usual: under a lock, one would fail at once.
    if (::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0)
        throw Failure("read", path, qt_error_string());
    closeHandle.dismiss();
    return handle;
}
#endif

Failure tooLarge(const QString& path, qint64 limit)
{
    const QString size =
        QLocale::c().formattedDataSize(limit, 0, QLocale::DataSizeTraditionalFormat);
    return Failure("read", path, QString("It is larger than %1.").arg(size));
}

/// Where a name leads once its folder's links are followed, whether or not the file is there.
QString placeOf(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + '/' + file.fileName();
}

/// Whether anything stands under the name, a link that leads nowhere included.
bool standsAt(const QString& path)
{
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::symlink_status(QFileInfo(path).filesystemFilePath(), error));
}

#ifdef Q_OS_UNIX
FileId idOf(const struct stat& status)
{
#ifdef Q_OS_LINUX // numbered as statx numbers the device
    return {.device = std::uint64_t(major(status.st_dev)) << 32 | minor(status.st_dev),
            .number = std::uint64_t(status.st_ino)};
#else
    return {.device = std::uint64_t(status.st_dev), .number = std::uint64_t(status.st_ino)};
#endif
}
#endif

#ifdef Q_OS_LINUX
/// Whether a file keeps its birth where it lies. On an overlay, a file of the lower layer is copied
/// up when it is renamed or linked: it keeps its device and its number, and is born again.
bool keepsItsBirth(int handle, const char* name)
{
    struct statfs system {};
    const int told = *name == '\0' ? ::fstatfs(handle, &system) : ::statfs(name, &system);
    return told != 0 || system.f_type != OVERLAYFS_SUPER_MAGIC;
}

/// The file that a name in a folder leads to, or with AT_EMPTY_PATH the one open as `handle`.
/// Where statx fails, as a sandbox may have it do, fstatat still tells all but the birth.
FileId idAt(int handle, const char* name, int flags)
{
    constexpr std::int64_t nanoseconds = 1'000'000'000;
    struct statx status {};
    if (::statx(handle, name, flags, STATX_INO | STATX_BTIME, &status) != 0) {
        struct stat fallback {};
        return ::fstatat(handle, name, &fallback, flags) == 0 ? idOf(fallback) : FileId();
    }
    const statx_timestamp born = status.stx_btime;
    const bool isBornOnce = status.stx_mask & STATX_BTIME && keepsItsBirth(handle, name);
    return {.device = std::uint64_t(status.stx_dev_major) << 32 | status.stx_dev_minor,
            .number = status.stx_ino,
            .born = isBornOnce ? born.tv_sec * nanoseconds + born.tv_nsec : 0};
}
#endif

/// The file that a name leads to, if there is one and the platform tells.
FileId idOf([[maybe_unused]] const QString& path)
{
    [[maybe_unused]] const QByteArray name = QFile::encodeName(path);
#ifdef Q_OS_LINUX
    return idAt(AT_FDCWD, name.constData(), 0);
#elif defined(Q_OS_UNIX)
    if (struct stat status{}; ::stat(name.constData(), &status) == 0)
        return idOf(status);
#endif
    return {};
}

FileId idOf([[maybe_unused]] const QFile& file)
{
#ifdef Q_OS_LINUX
    return idAt(file.handle(), "", AT_EMPTY_PATH);
#elif defined(Q_OS_UNIX)
    if (struct stat status{}; ::fstat(file.handle(), &status) == 0)
        return idOf(status);
#endif
    return {};
}

using Clock = std::chrono::steady_clock;

/// The files that this process has made, by device and number, each with when it last made one.
std::map<std::pair<std::uint64_t, std::uint64_t>, Clock::time_point>& madeHere()
{
    static std::map<std::pair<std::uint64_t, std::uint64_t>, Clock::time_point> made;
    return made;
}

void noteMade(const FileId& file)
{
    if (file.number != 0)
        madeHere()[{file.device, file.number}] = Clock::now();
}

/// Whether this process has made a file under that number since the moment. Where the file system
/// records no birth, that is all that tells a file from one that had its number before.
bool isMadeSince(const FileId& file, Clock::time_point moment)
{
    const auto made = madeHere().find({file.device, file.number});
    return made != madeHere().end() && made->second > moment;
}

} // namespace

// QSaveFile would follow links, and it commits after a write that failed part way.
void writeFile(const QString& path, QByteArrayView content, Links links)
{
    QFileInfo target(path);
    if (links == Links::Follow && target.isSymLink() && target.exists())
        target.setFile(target.canonicalFilePath());

    const bool overwrites = target.exists() && !target.isSymLink();
    if (overwrites && !target.isFile())
        throw Failure("write", path, notOrdinary);
    // The superuser may write any file, so one that its owner may not write is read-only too.
    if (overwrites && (!target.isWritable() || !target.permission(QFile::WriteOwner)))
        throw Failure("write", path, "The file is read-only.");

    QFile draft(target.dir().filePath(".lumeno-" + QUuid::createUuid().toString(QUuid::Id128)));
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw Failure("write", path, draft.errorString());
    auto discardDraft = qScopeGuard([&] { draft.remove(); });
    noteMade(idOf(draft));

    if (overwrites)
        draft.setPermissions(target.permissions());
    if (draft.write(content.data(), content.size()) != content.size() || !syncToDisk(draft))
        throw Failure("write", path, qt_error_string()); // QFile has no reason for a short write
    draft.close();

    std::error_code error;
    std::filesystem::rename(draft.filesystemFileName(), target.filesystemFilePath(), error);
    if (error)
        throw Failure("write", path, QString::fromLocal8Bit(error.message().c_str()));
    discardDraft.dismiss();
}

void writeImage(const QString& path, const QImage& image, const char* format, Links links)
{
    constexpr int jpegQuality = 92;

    QBuffer encoded;
    QImageWriter writer(&encoded, format);
    if (writer.format() == "JPEG")
        writer.setQuality(jpegQuality);
    if (!writer.write(image))
        throw Failure("write", path, writer.errorString());
    writeFile(path, encoded.data(), links);
}

bool FileId::isSameAs(const FileId& other) const
{
    return number != 0 && device == other.device && number == other.number &&
           (born == other.born || born == 0 || other.born == 0);
}

void ReadFiles::add(const QString& path, const QFile& file)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    add({idOf(file), placeOf(path), target.isEmpty() ? placeOf(path) : target});
}

void ReadFiles::add(const Read& read)
{
    const auto same =
        std::ranges::find_if(files_, [&](const Read& noted) { return noted.isSameReadAs(read); });
    if (same != files_.end())
        same->noted = read.noted; // a file made here before may be the one that is read now
    else
        files_.push_back(read);
    if (told_)
        told_(read.line());
}

bool ReadFiles::includes(const QString& path) const
{
    const FileId file = idOf(path);
    const QString place = placeOf(path);
    const QString target = QFileInfo(path).canonicalFilePath(); // empty if it leads to no file

    // A place is held while something stands there whenever it is looked at. Once it has been
    // seen empty, what comes there later, such as an output, is in nobody's place.
    const auto holds = [&](QString& held) {
        if (held.isEmpty() || (held != place && held != target))
            return false;
        if (!standsAt(held))
            held.clear();
        return !held.isEmpty();
    };
    return std::ranges::any_of(files_, [&](Read& read) {
        return (file.isSameAs(read.file) && !isMadeSince(file, read.noted)) || holds(read.chosen) ||
               holds(read.target);
    });
}

// Device, number, birth, and the two places, which percent-encoding keeps free of blanks.
QByteArray ReadFiles::Read::line() const
{
    return QByteArray::number(file.device) + ' ' + QByteArray::number(file.number) + ' ' +
           QByteArray::number(file.born) + ' ' + chosen.toUtf8().toPercentEncoding() + ' ' +
           target.toUtf8().toPercentEncoding() + '\n';
}

QByteArray ReadFiles::lines() const
{
    QByteArray text;
    for (const Read& read : files_)
        text += read.line();
    return text;
}

void ReadFiles::learn(QByteArrayView line)
{
    const QList<QByteArray> words = line.toByteArray().split(' ');
    if (words.size() != 5)
        return;
    const auto place = [](const QByteArray& word) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(word));
    };
    bool isNumber[3] = {};
    const FileId file{words[0].toULongLong(&isNumber[0]), words[1].toULongLong(&isNumber[1]),
                      words[2].toLongLong(&isNumber[2])};
    if (std::ranges::all_of(isNumber, std::identity()))
        add({file, place(words[3]), place(words[4])});
}

void ReadFiles::checkSpares(const QString& output) const
{
    if (includes(output)) {
        throw Failure("write", output,
                      "It is a file that was read in this run. Rename that file first.");
    }
}

std::unique_ptr<QFile> openToRead(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
    const int handle = openOrdinaryFile(path);
    if (!file->open(handle, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(handle);
        throw Failure("read", path, file->errorString());
    }
#else
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        throw Failure("read", path, notOrdinary);
    if (!file->open(QIODevice::ReadOnly))
        throw Failure("read", path, file->errorString());
#endif
    return file;
}

QByteArray readFile(const QString& path, qint64 limit)
{
    constexpr qint64 block = 1 << 20; // bytes

    const std::unique_ptr<QFile> file = openToRead(path);
    if (file->size() > limit)
        throw tooLarge(path, limit);

    // The byte beyond the limit tells of a file that has grown since.
    QByteArray content;
    while (content.size() <= limit) {
        const qint64 room = limit - content.size();
        const QByteArray more = file->read(room < block ? room + 1 : block);
        if (more.isEmpty())
            break;
        content += more;
    }
    if (file->error() != QFile::NoError)
        throw Failure("read", path, file->errorString());
    if (content.size() > limit)
        throw tooLarge(path, limit);
    return content;
}

bool isSameFile(const QString& first, const QString& second)
{
    std::error_code error; // as for a name that is not there yet, which is no file
    return std::filesystem::equivalent(QFileInfo(first).filesystemFilePath(),
                                       QFileInfo(second).filesystemFilePath(), error) ||
           placeOf(first) == placeOf(second);
}

QString folderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/');
}

FileStamp::FileStamp(const QString& path) : path_(path)
{
    if (const QFileInfo file(path); file.isFile()) {
        size_ = file.size();
        modified_ = file.lastModified();
        born_ = file.birthTime();
    }
}

bool FileStamp::isSuperseded() const
{
    const FileStamp now(path_);
    return now.size_ > 0 && now != *this;
}

bool FileStamp::isUnchanged() const
{
    return size_ >= 0 && FileStamp(path_) == *this;
}

void FileStamp::removeFile() const
{
    if (isUnchanged())
        QFile::remove(path_);
}

} // namespace lumeno
