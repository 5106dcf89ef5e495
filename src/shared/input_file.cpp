#include "shared/input_file.h"

#include "platform/files.h"

#include <QCoreApplication>

namespace lumeno {

bool InputFile::choose()
{
    const std::optional<QString> chosen = askOpenName(&window_, state_.workDir, path_);
    if (!chosen)
        return false;
    path_ = *chosen;

    const QFileInfo file(path_);
    std::ifstream stream(file.filesystemFilePath(), std::ios::binary);
    if (!stream) {
        showFailure(&window_, Failure("read", path_, qt_error_string()));
        return false;
    }
    if (file.size() == 0) {
        showMessage(&window_, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    "Your file contains no data");
        return false;
    }

    stream_ = std::move(stream);
    state_.workPath = folderOf(path_);
    return true;
}

} // namespace lumeno
