#pragma once

// Modal dialogs. Those that ask for something give nothing on Cancel.

#include "platform/failure.h"

#include <QMessageBox>

#include <optional>

namespace lumeno {

/// A message with an OK button. The text is never taken for markup; a very long one is shown in
/// part, with the whole under "Show Details".
void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft);

void showFailure(QWidget* parent, const Failure& failure);

/// Runs an action and shows the Failure that it may throw. Returns whether it ran to its end.
template <class Action>
bool attempt(QWidget* parent, Action action)
{
    try {
        action();
        return true;
    } catch (const Failure& failure) {
        showFailure(parent, failure);
        return false;
    }
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt);

/// Asks for a text file to read, offering `offered` if that is not empty.
std::optional<QString> askOpenName(QWidget* parent, const QString& folder, const QString& offered);

enum class Extension { AsTyped, Added };

/// Asks for a file to write, such as one ending in ".bmp", and for leave to overwrite it.
/// An added extension may have a twin: a second file is written with that one in its place.
std::optional<QString> askSaveName(QWidget* parent, const QString& folder, const QString& extension,
                                   Extension rule, const QString& twinExtension = {});

/// Shows the hourglass pointer while it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace lumeno
