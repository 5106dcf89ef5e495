#include "export/scene_handoff.h"

#include "platform/dialogs.h"
#include "platform/programs.h"
#include "shared/snapshot.h"

using namespace std::chrono_literals;

namespace lumeno {
namespace {

void gzipInPlace(const SceneJob& job)
{
    writeFile(job.path, gzip(job.scene.vrml), job.links);
}

QString writeScenePage(const QString& scenePath)
{
    const QString page = scenePath.chopped(4) + ".htm";
    writeFile(page, scenePage(QFileInfo(scenePath).fileName().toStdString()));
    return page;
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

SceneHandoff::SceneHandoff(QWidget* mainWindow, QString appPath)
    : QObject(mainWindow), mainWindow_(mainWindow), appPath_(std::move(appPath))
{
    poll_.setInterval(100ms);
    poll_.callOnTimeout(this, &SceneHandoff::pollSnapshot);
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
        gzipInPlace(job);
        page = writeScenePage(job.path);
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

void SceneHandoff::viewerHandoff(const SceneJob& job)
{
    const bool isPattern = job.scene.kind == Scene::Kind::Pattern;
    const QString folder = folderOf(job.path);
    const QString sceneName = isPattern ? "tsd.ts" : "tsg.ts";

    awaitEarlierViewers(folder + sceneName);
    writeFile(folder + sceneName, job.scene.viewerText);
    const FileStamp scene(folder + sceneName);
    if (!job.viewerOnly) {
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
    connect(viewer, &QProcess::finished, this, [this, viewer] { viewerFinished(*viewer); });

    if (job.viewerOnly) {
        leftScenes_.push_back({viewer, scene});
    } else {
        wait_ = Wait{{viewer, scene}, oldSnapshot, job.jpegName, job.button};
        poll_.start();
    }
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

void SceneHandoff::viewerFinished(Companion& viewer)
{
    const std::optional<Failure> failure = viewer.failure();
    if (wait_ && wait_->showing.viewer == &viewer) {
        if (wait_->oldSnapshot.isSuperseded())
            pollSnapshot();
        else
            setEnabled(endWait().button, true);
    }
    if (failure)
        showFailure(mainWindow_, *failure);
    viewer.deleteLater();
}

void SceneHandoff::pollSnapshot()
{
    if (!wait_->oldSnapshot.isSuperseded())
        return;

    const Wait wait = endWait();
    wait.showing.discardScene();
    const bool converting = attempt(mainWindow_, [&] {
        startConverter(mainWindow_, appPath_,
                       {"-out", "jpeg", "-o", wait.jpegName, "-quiet", "-D", snapshotName},
                       folderOf(wait.oldSnapshot.path()));
    });
    if (!converting)
        setEnabled(wait.button, true);
}

SceneHandoff::Wait SceneHandoff::endWait()
{
    poll_.stop();
    return *std::exchange(wait_, std::nullopt);
}

} // namespace lumeno
