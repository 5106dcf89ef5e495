/*
 * Declares the form that reads another solver's files, with the shared state it works on and the
 * widgets its methods use after construction. The widgets are built on the form's surface and held
 * by plain pointers.
 */
#pragma once

#include "shared/antenna_geometry.h"
#include "shared/input_file.h"
#include "shared/window_registry.h"

class QCheckBox;
class QPushButton;

namespace lumeno {

class PlaneTableFrame;
class SceneHandoff;
class ThreePlanePanel;
class ZoomView;

/// Patterns and geometries from the files of another solver.
class DataFilesWindow : public ChildWindow {
public:
    DataFilesWindow(AppContext& app, SceneHandoff& handoff);

protected:
    void activated() override;

private:
    void addFileFrame();
    void clear();
    void readPlanes();
    void setTables(const PerPlane<PlaneTable>& tables);
    void plot();
    void savePlaneImages();
    void readGeometry();
    void exportGeometry();
    void exportPattern();

    // Both are held by reference, so they must outlive the window.
    AppContext& app_;
    SceneHandoff& handoff_;
    InputFile file_;
    PlaneImage& image_; ///< the patterns shown, shared with the image window
    // Filled by readGeometry() and emptied by clear(); exportGeometry() refuses to run without it.
    std::optional<AntennaGeometry> geometry_;

    // Null until addFileFrame(), which the constructor calls before anything plots.
    QPushButton* antennaButton_ = nullptr;
    QPushButton* geometryButton_ = nullptr;
    QPushButton* patternButton_ = nullptr;
    QPushButton* planesButton_ = nullptr;
    QCheckBox* source_ = nullptr;
    QCheckBox* measured_ = nullptr;
    PlaneTableFrame* table_;
    ThreePlanePanel* panel_;
    ZoomView* zoom_;
};

} // namespace lumeno
