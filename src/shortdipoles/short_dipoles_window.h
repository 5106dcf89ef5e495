#pragma once

#include "shared/input_file.h"
#include "shared/window_registry.h"
#include "shortdipoles/structure_field.h"

class QLabel;
class QPushButton;

namespace lumeno {

class FrequencyFrame;
class Grid;
class PlaneTableFrame;
class SceneHandoff;
class ThreePlanePanel;
class ZoomView;
struct Scene;

/// The field of a structure of short dipoles: a built-in one at first, then one read from a file.
class ShortDipolesWindow : public ChildWindow {
public:
    ShortDipolesWindow(AppContext& app, SceneHandoff& handoff);

private:
    void addButtons();
    void addFigureGrids();
    void addGraphs();

    void clear();
    void readAntenna();
    bool readChosenFile(); ///< returns false if it is refused
    void evaluate();
    void showResult();
    void showPath(const QString& path);
    void allInOne();

    // These return the page that they wrote, if they got that far.
    std::optional<QString> exportGeometry();
    std::optional<QString> exportPattern();
    std::optional<QString> exportScene(const Scene& scene, const QString& name,
                                       QPushButton& button);
    bool checkStructureForScene();

    AppContext& app_;
    SceneHandoff& handoff_;
    InputFile file_;

    std::optional<DipoleStructure> structure_;
    std::optional<StructureResult> result_;
    bool defaultAntenna_ = true; ///< the structure is the built-in dipole
    bool allInOne_ = false;      ///< once it has run, exports only start the viewer

    QLabel* path_ = nullptr;
    FrequencyFrame* frequency_ = nullptr;
    QPushButton* antennaButton_ = nullptr;
    QPushButton* evaluateButton_ = nullptr;
    QPushButton* geometryButton_ = nullptr;
    QPushButton* patternButton_ = nullptr;
    QPushButton* allInOneButton_ = nullptr;
    Grid* directivityGrid_ = nullptr;
    Grid* maximumGrid_ = nullptr;
    PlaneTableFrame* table_ = nullptr;
    ThreePlanePanel* panel_ = nullptr;
    ZoomView* zoom_ = nullptr;
};

} // namespace lumeno
