#pragma once

#include <QDir>
#include <QString>

#include <stdexcept>

namespace lumeno {

/// A file or a program that failed, told in words for the user.
class Failure : public std::runtime_error {
public:
    /// `action` completes "Could not ...", as "write" or "start" do.
    Failure(const QString& action, const QString& path, const QString& reason)
        : std::runtime_error(QString("Could not %1 %2\n%3")
                                 .arg(action, QDir::toNativeSeparators(path), reason)
                                 .toStdString())
    {
    }
};

} // namespace lumeno
