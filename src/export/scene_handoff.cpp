#include "export/scene_handoff.h"

#include "platform/dialogs.h"
#include "platform/programs.h"
#include "shared/snapshot.h"

#include <memory>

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

/// Tells a viewer of files that were read, which its snapshots must not replace. Lines that are
/// still on their way could come too late for a snapshot.
void tell(QProcess& viewer, const QByteArray& lines)
{
    constexpr int longestWriteMs = 1000;
    if (viewer.state() == QProcess::Running && !lines.isEmpty()) {
        viewer.write(lines);
        viewer.waitForBytesWritten(longestWriteMs);
    }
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

SceneHandoff::SceneHandoff(QWidget* mainWindow, QString appPath, ReadFiles& readFiles)
    : QObject(mainWindow), mainWindow_(mainWindow), appPath_(std::move(appPath)),
      readFiles_(readFiles)
{
    readFiles_.onAdded([this](const QByteArray& line) { tellViewers(line); });
}

SceneHandoff::~SceneHandoff()
{
    readFiles_.onAdded({});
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
        discardScene(showing);
    std::erase_if(leftScenes_, std::mem_fn(&Showing::isSceneRead));
}

/// Says why an output is not written, if it would replace a file that was read.
bool SceneHandoff::spares(const QString& output) const
{
    return attempt(mainWindow_, [&] { readFiles_.checkSpares(output); });
}

/// Deletes the viewer's scene once the viewer has read it.
void SceneHandoff::discardScene(const Showing& showing)
{
    if (showing.isSceneRead())
        return removeScene(showing.scene);
    const auto remove = [this, file = showing.scene, removed = std::make_shared<bool>()] {
        if (!std::exchange(*removed, true))
            removeScene(file);
    };
    connect(showing.viewer, &QProcess::readyReadStandardOutput, showing.viewer, remove);
    connect(showing.viewer, &QProcess::finished, showing.viewer, remove);
}

/// Unless it is no longer the one written, or a window has chosen to read it since.
void SceneHandoff::removeScene(const FileStamp& scene) const
{
    if (!scene.isUnchanged())
        return;
    if (readFiles_.includes(scene.path())) {
        showFailure(mainWindow_,
                    Failure("delete", scene.path(), "It is a file that was read in this run."));
    } else {
        scene.removeFile();
    }
}

void SceneHandoff::tellViewers(const QByteArray& lines)
{
    for (auto* viewer : findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        tell(*viewer, lines);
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
    auto* viewer = new Companion(appPath_, "mathview3d", arguments, folder, this,
                                 Companion::Output::Kept, Companion::Input::Written);
    connect(viewer, &QProcess::readyReadStandardOutput, this,
            [this, viewer] { viewerPrinted(*viewer); });
    connect(viewer, &QProcess::finished, this, [this, viewer] { viewerFinished(*viewer); });
    tell(*viewer, readFiles_.lines());

    if (takesSnapshot)
        wait_ = Wait{{viewer, scene}, oldSnapshot, job.jpegName, job.button};
    else if (job.viewerOnly)
        leftScenes_.push_back({viewer, scene});
    else // nothing will be made of a snapshot, so the scene need not stay
        discardScene({viewer, scene});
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
    discardScene(wait.showing);

    // A window may have read a file of the JPEG's name while the viewer was open.
    const QString folder = folderOf(wait.oldSnapshot.path());
    const auto allowRetry = [button = wait.button] { setEnabled(button, true); };
    const bool converting = attempt(mainWindow_, [&] {
        readFiles_.checkSpares(folder + wait.jpegName);
        startConverter(mainWindow_, appPath_,
                       {"-out", "jpeg", "-o", wait.jpegName, "-quiet", "-D", snapshotName}, folder,
                       allowRetry);
    });
    if (!converting)
        allowRetry();
}

} // namespace lumeno
