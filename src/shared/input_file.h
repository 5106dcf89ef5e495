#pragma once

#include "platform/dialogs.h"
#include "shared/shared_state.h"
#include "shared/text_reader.h"

#include <fstream>

namespace lumeno {

/// A window's way to the text files that the user picks. Each failure gets its message here.
class InputFile {
public:
    InputFile(QWidget& window, SharedState& state) : window_(window), state_(state) {}

    /// Asks for a file and opens it. If it holds data, its folder becomes `workPath`.
    bool choose();

    const QString& path() const { return path_; }

    /// Reads the chosen file with a function of a stream, which may throw a ReadError.
    template <class Reader>
    auto read(Reader reader) -> std::optional<std::invoke_result_t<Reader, std::istream&>>
    {
        try {
            const Hourglass hourglass;
            std::ifstream stream = std::move(stream_); // closed before any message
            return reader(stream);
        } catch (const ReadError& error) {
            showFailure(&window_, Failure("read", path_, error.what()));
            return std::nullopt;
        }
    }

private:
    QWidget& window_;
    SharedState& state_;
    QString path_;
    std::ifstream stream_;
};

} // namespace lumeno
