#pragma once

#include <QMdiArea>

#include <vector>

namespace lumeno {

class ChildWindow;

/// The main window's client area.
///
/// Activating a child has consequences, such as closing its result window. QMdiArea reports an
/// activation whenever the focus or a window state changes, so the workspace keeps its own order
/// of the children and tells them only of a real change at the front.
class Workspace : public QMdiArea {
    Q_OBJECT

public:
    /// While a batch lives, windows can come, go and change state without any being activated.
    /// The one that ends up in front is activated afterwards.
    class Batch {
    public:
        explicit Batch(Workspace& workspace);
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        Workspace& workspace_;
    };

    enum class Arrangement { Cascade, TileHorizontal, TileVertical, Icons };

    explicit Workspace(QWidget* parent);
    ~Workspace() override;

    /// Shows a new window in front of the others.
    void add(ChildWindow& window);

    /// Forgets a window that is closing. Returns false if it had gone already.
    bool remove(ChildWindow& window);

    /// Activates a window, restoring it if it is minimised.
    void bringForward(ChildWindow& window);

    /// Moves a window to a place, or as near to it as keeps the window in view.
    void moveInView(ChildWindow& window, QPoint place);

    bool isInFront(const ChildWindow* window) const { return window && window == active_; }

    void closeAll();
    void arrange(Arrangement arrangement);

    bool showsToolTips() const { return showsToolTips_; }
    void setShowsToolTips(bool shown);

signals:
    void windowAdded(lumeno::ChildWindow* window);

private:
    void moveToFront(ChildWindow* window);
    void activateFront();
    void raiseIcons();
    QRect view() const;
    QRect arranged(Arrangement arrangement, int index, int count, QSize size) const;

    std::vector<ChildWindow*> windows_; ///< from back to front
    ChildWindow* active_ = nullptr;
    int batches_ = 0;
    bool showsToolTips_ = true;
};

} // namespace lumeno
