#include "export/scene_handoff.h"

#include "platform/dialogs.h"
#include "platform/programs.h"
#include "shared/snapshot.h"

namespace lumeno {
namespace {

void gzipInPlace(const SceneJob& job)
{
    writeFile(job.path, gzip(job.scene.vrml), job.links);
}

QString pageOf(const QString& scenePath)
{
    return scenePath.chopped(4) + pageExtension;
}

void writeScenePage(const QString& scenePath)
{
    writeFile(pageOf(scenePath), scenePage(QFileInfo(scenePath).fileName().toStdString()));
}

void setEnabled(const QPointer<QWidget>& button, bool enabled)
{
    if (button)
        button->setEnabled(enabled);
}

} // namespace

// The viewer prints a line as soon as it has read its scene.
bool SceneHandoff::Showing::isSceneRead() const
{
    return !viewer || viewer->state() == QProcess::NotRunning || viewer->bytesAvailable() > 0;
}

void SceneHandoff::Showing::discardScene() const
{
    const auto remove = [file = scene] { file.removeFile(); };
    if (isSceneRead())
        return remove();
    connect(viewer, &QProcess::readyReadStandardOutput, viewer, remove);
    connect(viewer, &QProcess::finished, viewer, remove);
}

SceneHandoff::SceneHandoff(QWidget* mainWindow, QString appPath, const ReadFiles& readFiles)
    : QObject(mainWindow), mainWindow_(mainWindow), appPath_(std::move(appPath)),
      readFiles_(readFiles)
{
}

bool SceneHandoff::checkReady()
{
    if (!wait_)
        return true;
    showMessage(mainWindow_, QMessageBox::Information, "Export in Progress",
                "The 3D viewer still shows the last export.\n"
                "Save its PNG bitmap or close it first.");
    return false;
}

std::optional<QString> SceneHandoff::run(const SceneJob& job)
{
    std::optional<QString> page;
    const bool started = attempt(mainWindow_, [&] {
        // A page without its scene would show whatever has the scene's name.
        if (spares(job.path)) {
            gzipInPlace(job);
            if (spares(pageOf(job.path))) {
                writeScenePage(job.path);
                page = pageOf(job.path);
            }
        }
        viewerHandoff(job);
    });
    if (started)
        setEnabled(job.button, false);
    return page;
}

void SceneHandoff::discardLeftScenes()
{
    for (const Showing& showing : leftScenes_)
        showing.discardScene();
    std::erase_if(leftScenes_, std::mem_fn(&Showing::isSceneRead));
}

/// Says why an output is not written, if it would replace a file that was read.
bool SceneHandoff::spares(const QString& output) const
{
    return attempt(mainWindow_, [&] { readFiles_.checkSpares(output); });
}

void SceneHandoff::viewerHandoff(const SceneJob& job)
{
    const bool isPattern = job.scene.kind == Scene::Kind::Pattern;
    const QString folder = folderOf(job.path);
    const QString sceneName = isPattern ? "tsd.ts" : "tsg.ts";
    readFiles_.checkSpares(folder + sceneName);
    readFiles_.checkSpares(folder + snapshotName); // which the viewer writes
    const bool takesSnapshot = !job.viewerOnly && spares(folder + job.jpegName);

    awaitEarlierViewers(folder + sceneName);
    writeFile(folder + sceneName, job.scene.viewerText);
    const FileStamp scene(folder + sceneName);
    if (takesSnapshot) {
        showMessage(mainWindow_, QMessageBox::Warning, "Before Exit GL Viewer",
                    "Mouse Right Click --> \n \nFiles... --> \n\nSave PNG Bitmap  =  " +
                        job.jpegName + "  ",
                    Qt::AlignRight);
    }

    QStringList arguments{"-mvfile", sceneName, "-mvts", "0.01"};
    if (isPattern)
        arguments.insert(2, "+mvs");
    const FileStamp oldSnapshot(folder + snapshotName);
    auto* viewer = new Companion(appPath_, "mathview3d", arguments, folder, this);
    connect(viewer, &QProcess::readyReadStandardOutput, this,
            [this, viewer] { viewerPrinted(*viewer); });
    connect(viewer, &QProcess::finished, this, [this, viewer] { viewerFinished(*viewer); });

    if (takesSnapshot)
        wait_ = Wait{{viewer, scene}, oldSnapshot, job.jpegName, job.button};
    else if (job.viewerOnly)
        leftScenes_.push_back({viewer, scene});
    else // nothing will be made of a snapshot, so the scene need not stay
        Showing{viewer, scene}.discardScene();
}

/// A viewer that was started a moment ago must read its scene before the next takes its name.
void SceneHandoff::awaitEarlierViewers(const QString& scenePath)
{
    constexpr int longestStartMs = 5000;

    const auto isReplaced = [&](const Showing& left) { return left.scene.path() == scenePath; };
    for (const Showing& showing : leftScenes_) {
        if (isReplaced(showing) && !showing.isSceneRead()) {
            const Hourglass hourglass;
            showing.viewer->waitForReadyRead(longestStartMs);
        }
    }
    std::erase_if(leftScenes_, isReplaced);
}

bool SceneHandoff::isAwaited(const Companion& viewer) const
{
    return wait_ && wait_->showing.viewer == &viewer;
}

void SceneHandoff::viewerPrinted(Companion& viewer)
{
    if (isAwaited(viewer) && viewer.peek(viewer.bytesAvailable()).contains(snapshotReport))
        convertSnapshot();
}

void SceneHandoff::viewerFinished(Companion& viewer)
{
    const std::optional<Failure> failure = viewer.failure();
    if (isAwaited(viewer)) {
        // A viewer that ran well but reports nothing at all can only be judged by the file.
        if (!failure && viewer.bytesAvailable() == 0 && wait_->oldSnapshot.isSuperseded())
            convertSnapshot();
        else
            setEnabled(std::exchange(wait_, std::nullopt)->button, true);
    }
    if (failure)
        showFailure(mainWindow_, *failure);
    viewer.deleteLater();
}

void SceneHandoff::convertSnapshot()
{
    const Wait wait = *std::exchange(wait_, std::nullopt);
    wait.showing.discardScene();

    const auto allowRetry = [button = wait.button] { setEnabled(button, true); };
    const bool converting = attempt(mainWindow_, [&] {
        startConverter(mainWindow_, appPath_,
                       {"-out", "jpeg", "-o", wait.jpegName, "-quiet", "-D", snapshotName},
                       folderOf(wait.oldSnapshot.path()), allowRetry);
    });
    if (!converting)
        allowRetry();
}

} // namespace lumeno
