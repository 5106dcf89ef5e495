/*
 * Drives the viewer from outside, first as a window in this process and then as the program
 * itself. The window tests send mouse and wheel events or trigger the menu action, then look at a
 * grabbed picture or the saved file. A snapshot goes to mview3d.png in the current folder, so
 * those tests switch to a temporary folder first and switch back afterwards. The program tests
 * start mathview3d as a process of its own, gather its error output until the expected text
 * appears, and kill it, since its message box would keep it running.
 */
#include "export/scenes.h"
#include "support/reading.h"
#include "support/window_test.h"
#include "viewer/viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace lumeno::test {

TEST(ViewerWindow, DraggingTurnsTheSceneAndTheWheelZooms)
{
    const Scene sphere = patternScene(sampleSphere([](Vec3) { return 1; }));
    viewer::ViewerWindow window(readText(viewer::readModel, sphere.viewerText), 0.01);
    window.resize(200, 200);
    window.show();
    // Each call grabs the window anew, so it sees the effect of the events sent before it.
    const auto isEmptyAt = [&](int x, int y) {
        return window.grab().toImage().pixel(x, y) == viewer::background;
    };
    EXPECT_FALSE(isEmptyAt(100, 30)); // the z axis, above the sphere

    QTest::mousePress(&window, Qt::LeftButton, {}, {100, 20});
    // The drag runs 170 pixels straight down and tips the z axis towards the eye. It then no
    // longer sticks out above the sphere, and the point falls empty.
    QTest::mouseMove(&window, {100, 190});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {100, 190});
    EXPECT_TRUE(isEmptyAt(100, 30)); // now seen from above

    // Qt counts 120 for a usual notch of the wheel, so this is three notches forward. They enlarge
    // the scene until it reaches the point 70 pixels above the centre.
    QWheelEvent wheel({}, {}, {}, {0, 360}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &wheel);
    EXPECT_FALSE(isEmptyAt(100, 30));
}

TEST(ViewerWindow, ShowsAndSavesEachColourInItsPlace)
{
    // Seen from +x, with +y to the right: an orange square at the centre and a blue one right of
    // it, in colours whose three channels all differ. With no lights but a white ambient, each is
    // drawn in its own colour.
    const std::string scene = "% Graphics3D objects\nviewpoint\n1 0 0\n"
                              "color\n0.8 0.4 0.2\npolygon\n"
                              "0 -.3 -.3\n0 .3 -.3\n0 .3 .3\n0 -.3 .3\n"
                              "color\n0.2 0.6 1\npolygon\n"
                              "0 1 -.3\n0 1.6 -.3\n0 1.6 .3\n0 1 .3\n";
    viewer::ViewerWindow window(readText(viewer::readModel, scene), 0.01);
    window.resize(200, 200);
    window.show();
    // The scene's colours times 255: 0.8, 0.4 and 0.2 give 204, 102 and 51, and 0.2, 0.6 and 1
    // give 51, 153 and 255.
    const QColor orange(204, 102, 51);
    const QColor blue(51, 153, 255);
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 100), orange);
    EXPECT_EQ(shown.pixelColor(175, 100), blue);
    // A mirrored picture would have the blue square here.
    EXPECT_EQ(shown.pixelColor(25, 100), QColor(viewer::background));

    const QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The action is found by its text alone. If no action has that text, nothing is saved and the
    // size check below fails.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == "Save PNG Bitmap")
            action->trigger();
    }
    QDir::setCurrent(before);
    const QImage saved(folder.filePath("mview3d.png"));
    // Stops the test if there is no picture, whose pixels could not be read.
    ASSERT_EQ(saved.size(), window.size());
    EXPECT_EQ(saved.pixelColor(100, 100), orange);
    EXPECT_EQ(saved.pixelColor(175, 100), blue);
}

TEST(ViewerWindow, SavesNoSnapshotOverAFileThatLumenoTellsOf)
{
    const QTemporaryDir folder(QDir::tempPath() + "/viewer tëst-XXXXXX");
    const QString snapshot = folder.filePath("mview3d.png");
    writeFile(snapshot, "a structure");
    // Plays both ends of what passes between the two programs: one list records the file and is
    // written out as lines, and the other learns it from those lines alone. The space and the ë in
    // the folder's name must survive the trip.
    ReadFiles lumeno;
    lumeno.add(snapshot, *openToRead(snapshot));
    ReadFiles told;
    for (const QByteArray& line : lumeno.lines().split('\n'))
        told.learn(line);

    const Scene sphere = patternScene(sampleSphere([](Vec3) { return 1; }));
    // The window calls this with the path it is about to write, and a refusal from it has to end
    // up in a message.
    viewer::ViewerWindow window(readText(viewer::readModel, sphere.viewerText), 0.01,
                                [&](const QString& path) { told.checkSpares(path); });
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QStringList messages;
    const auto save = [&] {
        // Queued before the action is triggered, because a modal box keeps trigger() from
        // returning. The timer fires in the box's own event loop, notes the text and closes the
        // box.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->reject();
            }
        });
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == "Save PNG Bitmap")
                action->trigger();
        }
    };
    save();
    EXPECT_THAT(messages, ElementsAre("Could not write " + QDir::toNativeSeparators(snapshot) +
                                      "\nIt is a file that was read in this run. Rename that "
                                      "file first."));
    // The refusal must come before the file is opened for writing, which would already have
    // emptied it.
    EXPECT_EQ(readFile(snapshot), "a structure");

    // Once the file that was read has another name, the same path is free again: the second save
    // must succeed without a message and leave the renamed file as it was.
    QFile::rename(snapshot, folder.filePath("structure.txt"));
    messages.clear();
    save();
    QDir::setCurrent(before);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_FALSE(QImage(snapshot).isNull());
    EXPECT_EQ(readFile(folder.filePath("structure.txt")), "a structure");
}

TEST(ViewerProgram, ReportsABadSceneWithItsLine)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("tsg.ts"), "% Graphics3D objects\nline\n0 0 zero\n");
    QProcess viewer;
    viewer.setWorkingDirectory(folder.path());
    viewer.start(PROGRAM_FOLDER "/mathview3d", {"-mvfile", "tsg.ts", "-mvts", "0.01"});

    QString errors;
    // The output may arrive in pieces, so it is gathered across the polls. The line break in front
    // demands that the message starts a line of its own.
    EXPECT_TRUE(eventually([&] {
        return (errors += viewer.readAllStandardError())
            .contains("\nmathview3d: Line 3: \"zero\" is not a finite number.\n");
    }));
    viewer.kill(); // it is waiting for the user's OK
    viewer.waitForFinished();
}

TEST(ViewerProgram, RefusesWhatCannotBeASceneWithoutReadingIt)
{
    const QTemporaryDir folder;
    QFile tooLarge(folder.filePath("tsg.ts")); // holds nothing: it takes no room on the disk
    tooLarge.open(QIODevice::WriteOnly);
    // One byte above the limit: 64 · 2²⁰ + 1 = 67,108,865.
    tooLarge.resize((qint64(64) << 20) + 1);
    // Reading /dev/zero would never end, and opening a FIFO that has no writer would block, so
    // each must be recognised before it is read.
    const std::pair<QString, QString> cases[] = {
        {"/dev/zero", "not an ordinary file"},
        {makeFifo(folder.filePath("fifo")), "not an ordinary file"},
        {tooLarge.fileName(), "larger than 64 MB"}};
    for (const auto& [path, reason] : cases) {
        QProcess viewer;
        viewer.start(PROGRAM_FOLDER "/mathview3d", {"-mvfile", path});
        QString errors;
        // Both the path and the reason must be there, in whatever order and however many pieces
        // they arrive.
        EXPECT_TRUE(eventually([&] {
            errors += viewer.readAllStandardError();
            return errors.contains(path) && errors.contains(reason);
        })) << errors.toStdString();
        EXPECT_EQ(viewer.readAllStandardOutput(), ""); // no "read", which would let Lumeno go on
        viewer.kill();                                 // it is waiting for the user's OK
        viewer.waitForFinished();
    }
}

} // namespace lumeno::test
