#pragma once

#include "export/scene_handoff.h"
#include "shared/window_registry.h"

#include <QMainWindow>

namespace lumeno {

class HelpViewer;

/// The main window: the menus, and the owner of everything that the child windows share.
class MainWindow : public QMainWindow {
public:
    /// `appPath` is the folder that holds the help file and the companion programs.
    explicit MainWindow(const QString& appPath);
    ~MainWindow() override;

    /// Appears maximised, with the About window open.
    void start();

    AppContext& context() { return app_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addFileMenu();
    void addPatternsMenu();
    void addPreferencesMenu();
    void addWindowMenu();
    void addHelpMenu();
    void registerWindows();
    void saveAs();
    void print();

    AppContext app_;
    SceneHandoff handoff_;
    HelpViewer* help_;
    QMenu* patternsMenu_ = nullptr;
};

} // namespace lumeno
