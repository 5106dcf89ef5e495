#pragma once

#include "shared/window_registry.h"

class QPushButton;

namespace lumeno {

class PolarGraph;
class SceneHandoff;
class ZoomView;

/// The array factor, the generator and the total pattern on the main planes, with their
/// directivities and their 3D scenes.
class ArrayGraphicsWindow : public ChildWindow {
public:
    ArrayGraphicsWindow(AppContext& app, SceneHandoff& handoff);

protected:
    void activated() override;

private:
    struct Row;

    void addGraphPanel();
    void addHeadsAndRules(QWidget* panel);
    void addRow(QWidget* panel, const Row& row);
    void addPixelsFrame();
    void addSceneButton(const QString& name, int top, const QString& caption,
                        const ArrayPattern& pattern);
    void addNavigation();
    void addDirectivityFrame();
    void save3d(const ArrayPattern& pattern, QPushButton& button);

    AppContext& app_;
    SceneHandoff& handoff_;
    const ArrayResult result_;
    ZoomView* zoom_;
    std::vector<PolarGraph*> graphs_;
};

} // namespace lumeno
