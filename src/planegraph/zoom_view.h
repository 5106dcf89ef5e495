#pragma once

#include "planegraph/polar_graph.h"
#include "platform/child_window.h"
#include "platform/controls.h"
#include "shared/shared_state.h"

namespace lumeno {

/// An enlarged picture of one graph, laid over its window. The left mouse button steps in and the
/// right one out, closing it from the first step. The picture goes through a file in the working
/// directory, which the window deletes when it is closed.
class ZoomView : public PictureBox {
public:
    struct Setup {
        const char* name;
        const char* fileName;
        int sideUnit; ///< the side at factor 1, in twips
    };

    /// What opening the view maximises.
    enum class Maximise { BothWindows, MainWindow };

    static constexpr char stepsToolTip[] = "Left-click to zoom (5 steps), Right-click to exit.";
    static constexpr char saveToolTip[] = "Left-click to zoom, Right-click to save.";

    ZoomView(ChildWindow& owner, const SharedState& state, const Setup& setup);

    /// Shows the graph at a step from 1 to 6, or says why it can't.
    void open(const PolarGraph& graph, int step, Maximise maximise = Maximise::BothWindows);

    /// A click on the graph opens the view, or closes it if it is open.
    void toggleOnClick(PolarGraph& graph, Maximise maximise = Maximise::BothWindows);

    /// Any other click in the window closes the view. Call it once every control exists.
    void hideOnAnyClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void graphZoom(int step);
    void place();
    void removeFile() const;

    ChildWindow& owner_;
    const ReadFiles& readFiles_; ///< which the view's file must not replace
    QString zoomFile_;
    int sideUnit_;
    int zoomStep_ = 1;
    FileStamp written_;
    QByteArray document_; ///< as read back from the file
};

/// Hides the overlay when one of the controls is clicked, pressed by key or selected.
void hideOnClick(QWidget* overlay, const std::vector<QWidget*>& controls);

} // namespace lumeno
