#pragma once

#include "platform/controls.h"
#include "platform/grid.h"
#include "shared/planes.h"

#include <QButtonGroup>

namespace lumeno {

/// The "Plane" frame: lists a pattern per degree, one plane at a time.
class PlaneTableFrame : public Frame {
public:
    static constexpr char toolTip[] = "Select a button to see the evaluation of E in a plane.";

    /// Only the position of `place` counts.
    PlaneTableFrame(QWidget* parent, Place place);

    /// Takes new values. The table stays empty until a plane is selected again.
    void setTables(const PerPlane<PlaneTable>& tables);
    void select(Plane plane);

    /// The frame and everything in it that can be clicked.
    std::vector<QWidget*> controls();

private:
    void showPlane(Plane plane);
    void tableAngles(Plane plane);
    void emptyValues();

    QButtonGroup options_;
    Grid* grid_ = nullptr;
    PerPlane<PlaneTable> tables_;
};

} // namespace lumeno
