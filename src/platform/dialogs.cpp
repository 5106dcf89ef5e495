#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>

namespace lumeno {
namespace {

/// Dialogs belong to the main window: they outlive no child and take over none of its fonts.
QWidget* topLevel(QWidget* widget)
{
    return widget ? widget->window() : nullptr;
}

bool confirmOverwrite(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, "Save As",
                    QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?",
                    QMessageBox::Yes | QMessageBox::No, topLevel(parent));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    dialog.setObjectName("CMDialog1");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 Qt::Alignment alignment)
{
    constexpr qsizetype longestText = 1000;

    QMessageBox box(icon, title, {}, QMessageBox::Ok, topLevel(parent));
    box.setTextFormat(Qt::PlainText);
    if (text.size() > longestText) {
        box.setText(text.left(text.lastIndexOf(' ', longestText)) + " …");
        box.setDetailedText(text);
        box.setEscapeButton(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setText(text);
    }
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        label->setAlignment(alignment | Qt::AlignVCenter);
    box.exec();
}

void showFailure(QWidget* parent, const Failure& failure)
{
    showMessage(parent, QMessageBox::Critical, QApplication::applicationName(), failure.what());
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(topLevel(parent), title, prompt, QLineEdit::Normal, {}, &accepted);
    return accepted ? std::optional(text) : std::nullopt;
}

std::optional<QString> askOpenName(QWidget* parent, const QString& folder, const QString& offered)
{
    // The last brackets hold the real pattern: "*.*" would hide the names without a dot.
    const QStringList filters{"All Files (*.*) (*)", "Text Files (*.txt) (*.txt)"};

    QFileDialog dialog(topLevel(parent), "Open", folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[1]);
    if (!offered.isEmpty())
        dialog.selectFile(offered);

    // Offer the name in the text box only. Selected in the list too, it would win over a name that
    // an assistive tool puts into the box.
    if (auto* list = dialog.findChild<QListView*>("listView"))
        list->clearSelection();
    return chosenFile(dialog);
}

std::optional<QString> askSaveName(QWidget* parent, const QString& folder, const QString& extension,
                                   Extension rule)
{
    QFileDialog dialog(topLevel(parent), "Save As", folder, '*' + extension);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // it would ask about the name as typed

    while (std::optional<QString> path = chosenFile(dialog)) {
        if (rule == Extension::Added && !path->endsWith(extension, Qt::CaseInsensitive))
            *path += extension;
        if (!QFileInfo::exists(*path) || confirmOverwrite(parent, *path))
            return path;
    }
    return std::nullopt;
}

Hourglass::Hourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace lumeno
