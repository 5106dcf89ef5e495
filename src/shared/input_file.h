#pragma once

#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/shared_state.h"
#include "shared/text_reader.h"

#include <istream>
#include <memory>

namespace lumeno {

/// A window's way to the text files that the user picks. Each failure gets its message here.
class InputFile {
public:
    InputFile(QWidget& window, SharedState& state) : window_(window), state_(state) {}

    /// Asks for a file. Returns false on Cancel.
    bool choose();

    const QString& path() const { return path_; }

    /// Reads the chosen file with a function of a stream, which may throw a ReadError. Its
    /// folder becomes `workPath` only if it is read: a refused file must not draw exports to it.
    template <class Reader>
    auto read(Reader reader) -> std::optional<std::invoke_result_t<Reader, std::istream&>>
    {
        try {
            const std::unique_ptr<std::istream> stream = open(); // closed before any refusal
            if (!stream)
                return std::nullopt;
            const Hourglass hourglass;
            auto content = reader(*stream);
            state_.workPath = folderOf(path_);
            return content;
        } catch (const ReadError& error) {
            showFailure(&window_, Failure("read", path_, error.what()));
            return std::nullopt;
        }
    }

private:
    std::unique_ptr<std::istream> open();

    QWidget& window_;
    SharedState& state_;
    QString path_;
};

} // namespace lumeno
