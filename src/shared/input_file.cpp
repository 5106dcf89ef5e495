#include "shared/input_file.h"

#include <QCoreApplication>

#include <array>

namespace lumeno {
namespace {

/// Reads an open file block by block, for readers that only go forward.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

protected:
    int_type underflow() override
    {
        const qint64 count = file_->read(block_.data(), block_.size());
        if (count < 0) // the stream takes this for a bad read
            throw std::ios_base::failure(file_->errorString().toStdString());
        setg(block_.data(), block_.data(), block_.data() + count);
        return count == 0 ? traits_type::eof() : traits_type::to_int_type(block_[0]);
    }

private:
    std::unique_ptr<QFile> file_;
    std::array<char, 1 << 16> block_{};
};

/// A stream over an open file, which it keeps until it ends.
class FileStream : public std::istream {
public:
    explicit FileStream(std::unique_ptr<QFile> file)
        : std::istream(nullptr), buffer_(std::move(file))
    {
        rdbuf(&buffer_);
    }

private:
    FileBuffer buffer_;
};

} // namespace

bool InputFile::choose()
{
    const std::optional<QString> chosen = askOpenName(&window_, state_.workDir, path_);
    path_ = chosen.value_or(path_);
    return chosen.has_value();
}

std::unique_ptr<std::istream> InputFile::open()
{
    std::unique_ptr<QFile> file;
    if (!attempt(&window_, [&] { file = openToRead(path_); }))
        return nullptr;
    state_.readFiles.add(path_, *file);
    if (file->size() == 0) {
        showMessage(&window_, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    "Your file contains no data");
        return nullptr;
    }
    return std::make_unique<FileStream>(std::move(file));
}

} // namespace lumeno
