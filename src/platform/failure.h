#pragma once

#include <QDir>
#include <QString>

#include <stdexcept>

namespace lumeno {

/// A file or a program that failed, told in words for the user: what failed, and on the next
/// line why.
class Failure : public std::runtime_error {
public:
    /// `action` completes "Could not ...", as "write" or "start" do.
    Failure(const QString& action, const QString& path, const QString& reason)
        : Failure("Could not " + action + ' ' + QDir::toNativeSeparators(path), reason)
    {
    }

    /// A program that started, and then did not succeed.
    static Failure ofProgram(const QString& path, const QString& reason)
    {
        return {QDir::toNativeSeparators(path) + " failed", reason};
    }

private:
    Failure(const QString& headline, const QString& reason)
        : std::runtime_error((headline + '\n' + reason).toStdString())
    {
    }
};

} // namespace lumeno
