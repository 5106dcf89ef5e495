#include "shared/input_file.h"

#include <QCoreApplication>

namespace lumeno {

bool InputFile::choose()
{
    const std::optional<QString> chosen = askOpenName(&window_, state_.workDir, path_);
    path_ = chosen.value_or(path_);
    return chosen.has_value();
}

std::optional<std::ifstream> InputFile::open()
{
    const QFileInfo file(path_);
    std::ifstream stream(file.filesystemFilePath(), std::ios::binary);
    if (!stream) {
        showFailure(&window_, Failure("read", path_, qt_error_string()));
        return std::nullopt;
    }
    if (file.size() == 0) {
        showMessage(&window_, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    "Your file contains no data");
        return std::nullopt;
    }
    return stream;
}

} // namespace lumeno
