/*
 * Fills a combo box with drive and volume roots, and a list with one folder between its ancestors
 * and subfolders. Both walk a path through lineage(), the one to find the matching root, the other
 * to build its rows. Activating a row leads back into setFolder(), which rebuilds the list and
 * then emits folderChanged().
 */
#include "platform/folder_lists.h"

#include "platform/controls.h"

#include <QDir>
#include <QStorageInfo>
#include <QStyledItemDelegate>

namespace lumeno {
namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;

class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        // Only the drawing moves, by 10 pixels a level, so the item's text stays the bare name.
        indented.rect.adjust(10 * index.data(depthRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

/// The folder and its ancestors, from the root down.
QStringList lineage(const QString& folder)
{
    QStringList folders{folder};
    while (true) {
        // A root is its own parent, which ends the loop. "/a/b" gives "/", "/a", "/a/b".
        const QString parent = QFileInfo(folders.front()).absolutePath();
        if (parent == folders.front())
            return folders;
        folders.prepend(parent);
    }
}

} // namespace

DriveList::DriveList(QWidget* parent, const QString& name, Place place) : QComboBox(parent)
{
    placeControl(this, name, place);

    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << drive.absoluteFilePath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume can be mounted on a single file, which is no folder to open.
        if (QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    roots.sort();
    roots.removeDuplicates();
    for (const QString& root : roots)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QDir::toNativeSeparators(root));
}

void DriveList::showDriveOf(const QString& folder)
{
    const QSignalBlocker blocker(this);
    // The deepest match comes last and wins: with "/" and "/mnt/usb" listed, "/mnt/usb/a" selects
    // "/mnt/usb".
    for (const QString& ancestor : lineage(QDir(folder).absolutePath())) {
        if (const int index = findText(QDir::toNativeSeparators(ancestor)); index >= 0)
            setCurrentIndex(index);
    }
}

FolderList::FolderList(QWidget* parent, const QString& name, Place place) : QListWidget(parent)
{
    placeControl(this, name, place);
    setItemDelegate(new IndentDelegate(this));
    setIconSize({16, 16});
    connect(this, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { setFolder(item->data(pathRole).toString()); });
}

void FolderList::setFolder(const QString& path)
{
    const QDir folder(QDir::cleanPath(QDir(path).absolutePath()));
    if (!folder.exists() || !folder.isReadable())
        return;

    // This deletes the activated item too; its path was copied out before the call.
    clear();
    int depth = 0;
    for (const QString& ancestor : lineage(folder.path()))
        addFolder(ancestor, depth++, QStyle::SP_DirOpenIcon);
    // For "/a/b" the depth is now 3: the folder is in row 2, and its subfolders are indented by 3.
    setCurrentRow(depth - 1);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        addFolder(folder.filePath(name), depth, QStyle::SP_DirClosedIcon);
    scrollToItem(currentItem(), PositionAtCenter);

    // Set before the signal, so that a slot calling folder() gets the new one.
    folder_ = QDir::toNativeSeparators(folder.path());
    emit folderChanged(folder_);
}

void FolderList::addFolder(const QString& path, int depth, QStyle::StandardPixmap icon)
{
    // A root has no file name, so it shows its path.
    const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
    auto* item = new QListWidgetItem(style()->standardIcon(icon), name, this);
    item->setData(pathRole, path);
    item->setData(depthRole, depth);
}

} // namespace lumeno
