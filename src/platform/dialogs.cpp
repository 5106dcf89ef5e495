#include "platform/dialogs.h"

#include "platform/look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace lumeno {
namespace {

/// Dialogs belong to the main window: they outlive no child and take over none of its fonts.
QWidget* topLevel(QWidget* widget)
{
    return widget ? widget->window() : nullptr;
}

/// The width in which a window manager shows a title whole, in a wide font between its buttons.
int roomForTitle(const QString& title)
{
    constexpr int buttons = 130;
    return QFontMetrics(sansFont(10.5, QFont::Bold)).horizontalAdvance(title) + buttons;
}

/// Takes a name with quotation marks as it stands. Qt would take it for a list of names.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& title, const QString& folder)
        : QFileDialog(topLevel(parent), title, folder)
    {
        setObjectName("CMDialog1");
        if (!nameBox())
            return;
        connect(nameBox(), &QLineEdit::textChanged, this, [this] {
            if (quotedPath())
                findChild<QDialogButtonBox*>()->button(okButton())->setEnabled(true);
        });
    }

    std::optional<QString> ask()
    {
        // An offered or an earlier name stands in the text box only. Selected in the list too, it
        // would win over a name that an assistive tool puts into the box.
        if (auto* list = findChild<QListView*>("listView"))
            list->clearSelection();
        if (exec() != Accepted)
            return std::nullopt;
        const QString path = quotedPath().value_or(selectedFiles().value(0));
        return path.isEmpty() ? std::nullopt : std::optional(path);
    }

    void accept() override
    {
        const std::optional<QString> path = quotedPath();
        if (!path) {
            QFileDialog::accept();
        } else if (QFileInfo(*path).isDir()) {
            setDirectory(*path);
            nameBox()->clear();
        } else {
            QDialog::accept();
        }
    }

private:
    /// Null in the desktop's own dialog, which needs no help.
    QLineEdit* nameBox() const { return findChild<QLineEdit*>("fileNameEdit"); }

    QDialogButtonBox::StandardButton okButton() const
    {
        return acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
    }

    std::optional<QString> quotedPath() const
    {
        if (!nameBox() || !nameBox()->text().contains('"'))
            return std::nullopt;
        QString name = nameBox()->text();
        if (name.startsWith("~/"))
            name.replace(0, 1, QDir::homePath());
        return directory().absoluteFilePath(name);
    }
};

bool confirmOverwrite(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, "Save As",
                    QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?",
                    QMessageBox::Yes | QMessageBox::No, topLevel(parent));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(roomForTitle(title), 0), grid->rowCount(), 0, 1, -1);
    box.exec();
}

void showFailure(QWidget* parent, const Failure& failure)
{
    showMessage(parent, QMessageBox::Critical, QApplication::applicationName(), failure.what());
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt)
{
    QInputDialog dialog(topLevel(parent));
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.resize(dialog.sizeHint().expandedTo({roomForTitle(title), 0}));
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> askOpenName(QWidget* parent, const QString& folder, const QString& offered)
{
    // The last brackets hold the real pattern: "*.*" would hide the names without a dot.
    const QStringList filters{"All Files (*.*) (*)", "Text Files (*.txt) (*.txt)"};

    FileDialog dialog(parent, "Open", folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[1]);
    if (!offered.isEmpty())
        dialog.selectFile(offered);
    return dialog.ask();
}

std::optional<QString> askSaveName(QWidget* parent, const QString& folder, const QString& extension,
                                   Extension rule, const QString& twinExtension)
{
    FileDialog dialog(parent, "Save As", folder);
    dialog.setNameFilter('*' + extension);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // it would ask about the name as typed

    while (std::optional<QString> path = dialog.ask()) {
        if (rule == Extension::Added && !path->endsWith(extension, Qt::CaseInsensitive))
            *path += extension;
        const bool onlyTwin = !twinExtension.isEmpty() && !QFileInfo::exists(*path);
        const QString atRisk = onlyTwin ? path->chopped(extension.size()) + twinExtension : *path;
        if (!QFileInfo::exists(atRisk) || confirmOverwrite(parent, atRisk))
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
