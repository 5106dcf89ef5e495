#pragma once

#include "export/scenes.h"
#include "platform/files.h"

#include <QPointer>
#include <QWidget>

namespace lumeno {

class Companion;

/// A scene's page has the scene's name, with this in place of ".wrl".
inline constexpr char pageExtension[] = ".htm";

struct SceneJob {
    Scene scene;
    QString path;     ///< of the ".wrl" file; everything else goes beside it
    QString jpegName; ///< for the snapshot
    Links links = Links::Replace;
    bool viewerOnly = false;       ///< start the viewer, but take no snapshot
    QPointer<QWidget> button = {}; ///< is disabled, and enabled again if the export fails
};

/// The road of every export: the compressed scene, its page, the viewer's scene, the viewer, and
/// the conversion of the first snapshot that the user saves there. The wait for it runs in the
/// background, and outlives the window that began it. Each failure gets its message here.
class SceneHandoff : public QObject {
public:
    /// No output replaces one of the files read, nor does a deletion remove one, whenever it comes.
    /// Each viewer is told of them, as they are read, for its snapshots.
    SceneHandoff(QWidget* mainWindow, QString appPath, ReadFiles& readFiles);
    ~SceneHandoff() override;

    /// Whether an export can start. If one still waits for its snapshot, says so.
    bool checkReady();

    /// Starts an export. Returns the page, if that was written.
    std::optional<QString> run(const SceneJob& job);

    /// Deletes the viewer scenes that viewer-only exports have left.
    void discardLeftScenes();

private:
    /// A viewer and the scene file that it was started on.
    struct Showing {
        QPointer<Companion> viewer; ///< null once it has ended
        FileStamp scene;

        bool isSceneRead() const;
    };

    struct Wait {
        Showing showing;
        FileStamp oldSnapshot;
        QString jpegName;
        QPointer<QWidget> button;
    };

    bool spares(const QString& output) const;
    void discardScene(const Showing& showing);
    void removeScene(const FileStamp& scene) const;
    void tellViewers(const QByteArray& lines);
    void viewerHandoff(const SceneJob& job);
    void awaitEarlierViewers(const QString& scenePath);
    bool isAwaited(const Companion& viewer) const;
    void viewerPrinted(Companion& viewer);
    void viewerFinished(Companion& viewer);
    void convertSnapshot();

    QWidget* mainWindow_;
    QString appPath_;
    ReadFiles& readFiles_;
    std::vector<Showing> leftScenes_;
    std::optional<Wait> wait_;
};

} // namespace lumeno
