#pragma once

#include "platform/twips.h"

#include <QComboBox>
#include <QListWidget>
#include <QStyle>

namespace lumeno {

/// The drives, or where there are none, the root and the mounted volumes.
/// Each entry's text is its path.
class DriveList : public QComboBox {
public:
    DriveList(QWidget* parent, const QString& name, Place place);

    /// Selects the drive that holds a folder, without a signal.
    void showDriveOf(const QString& folder);
};

/// A folder under its ancestors and above its subfolders. A double click or Enter opens one.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    FolderList(QWidget* parent, const QString& name, Place place);

    const QString& folder() const { return folder_; }

    /// Opens a folder. One that cannot be read changes nothing.
    void setFolder(const QString& path);

signals:
    void folderChanged(const QString& folder);

private:
    void addFolder(const QString& path, int depth, QStyle::StandardPixmap icon);

    QString folder_;
};

} // namespace lumeno
