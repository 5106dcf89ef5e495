/*
 * Keeps the child windows in order of use, the front one last, and tells them when they gain or
 * lose the front. Operations open a Batch and reorder windows_ at once, but activateFront runs
 * only when the outermost Batch ends, and then brings active_ into line with the last entry.
 * Closing or arranging many windows therefore leads to one round of activation at the end.
 * Activations that Qt reports take the same path, unless a Batch is open.
 */
#include "platform/workspace.h"

#include "platform/child_window.h"
#include "platform/look.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace lumeno {

Workspace::Batch::Batch(Workspace& workspace) : workspace_(workspace)
{
    ++workspace_.batches_;
}

Workspace::Batch::~Batch()
{
    // Batches nest: bringForward raises the count to 1 and moveToFront to 2, and only the return
    // to 0 activates.
    if (--workspace_.batches_ == 0)
        workspace_.activateFront();
}

Workspace::Workspace(QWidget* parent) : QMdiArea(parent)
{
    setBackground(lightGrey);
    setOption(DontMaximizeSubWindowOnActivation);
    setActivationOrder(ActivationHistoryOrder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        const auto child = std::ranges::find(windows_, window);
        // Qt also reports a null window when none is active; it is not in the list, so the order
        // stays.
        if (batches_ == 0 && child != windows_.end() && *child != active_)
            moveToFront(*child);
    });
}

Workspace::~Workspace()
{
    // The windows are destroyed after this, and would still be reported.
    blockSignals(true);
    // Blocking this object's signals does not silence those of the windows, which would call
    // raiseIcons when windows_ is already gone.
    for (QMdiSubWindow* window : subWindowList())
        disconnect(window, &QMdiSubWindow::windowStateChanged, this, &Workspace::raiseIcons);
}

void Workspace::add(ChildWindow& window)
{
    // The batch lasts to the end of the function, so the window has had loaded() before it is
    // activated.
    const Batch batch(*this);
    windows_.push_back(&window);
    // Both must be read before addSubWindow, which moves the window.
    const bool hasPlace = window.testAttribute(Qt::WA_Moved);
    const QPoint place = window.pos();
    addSubWindow(&window);        // this finds it a free place
    window.makeRoomForControls(); // only now is the size of its frame known
    window.show();
    moveInView(window, hasPlace ? place : window.pos());
    connect(&window, &QMdiSubWindow::windowStateChanged, this, &Workspace::raiseIcons);
    emit windowAdded(&window);
    window.loaded();
}

bool Workspace::remove(ChildWindow& window)
{
    // A forgotten window must not be told later that it was deactivated. No successor is chosen
    // here; that happens when a batch ends.
    if (active_ == &window)
        active_ = nullptr;
    return std::erase(windows_, &window) > 0;
}

void Workspace::bringForward(ChildWindow& window)
{
    const Batch batch(*this);
    if (window.isMinimized())
        window.showNormal();
    moveToFront(&window);
}

void Workspace::moveInView(ChildWindow& window, QPoint place)
{
    // The first move settles which scroll bars there are, and the second keeps clear of them.
    window.move(placeWithin({{}, maximumViewportSize()}, {place, window.size()}));
    window.move(placeWithin(view(), {place, window.size()}));
}

void Workspace::closeAll()
{
    const Batch batch(*this);
    // The front entry is read afresh each time, as closing one window may close others. The loop
    // ends only if each close leads to remove().
    while (!windows_.empty())
        windows_.front()->close();
}

void Workspace::arrange(Arrangement arrangement)
{
    const Batch batch(*this);
    const bool icons = arrangement == Arrangement::Icons;
    // A copy keeps the sequence steady should restoring a window change windows_. Its order is
    // from back to front, so in a cascade the front window comes last and on top.
    std::vector<ChildWindow*> chosen = windows_;
    std::erase_if(chosen, [&](const ChildWindow* w) { return w->isMinimized() != icons; });

    for (int index = 0; auto* window : chosen) {
        if (!icons)
            window->restore();
        const QSize size = icons ? window->size() : window->naturalSize_;
        window->setGeometry(arranged(arrangement, index++, int(chosen.size()), size));
        window->raise();
    }
}

void Workspace::setShowsToolTips(bool shown)
{
    showsToolTips_ = shown;
    for (ChildWindow* window : windows_)
        window->activeToolTip();
}

void Workspace::moveToFront(ChildWindow* window)
{
    const Batch batch(*this);
    // Bringing A forward turns A, B, C into B, C, A. A window that is not in the list is not
    // added.
    if (std::erase(windows_, window) > 0)
        windows_.push_back(window);
}

void Workspace::activateFront()
{
    // With the count held at 1, batches opened by the windows' answers never reach 0, so this
    // function is not entered again; the loop picks up their changes instead.
    const QScopedValueRollback noNewActivations(batches_, 1);

    // The windows may answer by opening and closing others, which can change the front again.
    while (!windows_.empty() && active_ != windows_.back()) {
        // active_ changes before the window is told, so its answer already sees the new state. If
        // B replaces A and opens C in answer, A is deactivated next, then C is activated and B
        // deactivated.
        ChildWindow* previous = std::exchange(active_, windows_.back());
        active_->activated();
        // The previous window may be null or closed by now, so its pointer is only compared until
        // it is found in the list.
        if (std::ranges::count(windows_, previous) > 0)
            previous->deactivated();
    }
    if (active_) {
        setActiveSubWindow(active_);
        active_->raise();
    }
    // This comes last because the active window has just been raised, perhaps over an icon.
    raiseIcons();
}

/// A minimised window may be the only way back from another, so none may be covered.
void Workspace::raiseIcons()
{
    for (ChildWindow* window : windows_) {
        if (window->isMinimized())
            window->raise();
    }
}

/// The viewport, as it will be once it has caught up with its scroll bars.
QRect Workspace::view() const
{
    // A bar with nothing to scroll takes no room. Its size hint is used because the bar may not be
    // laid out yet.
    const auto room = [](const QScrollBar* bar) {
        return bar->minimum() < bar->maximum() ? bar->sizeHint() : QSize(0, 0);
    };
    return {{},
            maximumViewportSize() -
                QSize(room(verticalScrollBar()).width(), room(horizontalScrollBar()).height())};
}

QRect Workspace::arranged(Arrangement arrangement, int index, int count, QSize size) const
{
    constexpr int cascadeStep = 26;
    const QSize area = maximumViewportSize();
    switch (arrangement) {
    case Arrangement::Cascade:
        return {QPoint(cascadeStep, cascadeStep) * index, size};
    case Arrangement::TileHorizontal:
        // Three windows in a height of 600 get 200 each, the second at 200. Division drops any
        // remainder, which stays free at the edge. The count is at least 1, as this is called for
        // a window among those counted.
        return {0, index * (area.height() / count), area.width(), area.height() / count};
    case Arrangement::TileVertical:
        return {index * (area.width() / count), 0, area.width() / count, area.height()};
    case Arrangement::Icons:
        break;
    }
    // Icons fill rows from the bottom left upwards. In an area of 800 by 600, icons of 160 by 30
    // go five to a row, so index 6 lands at 160, 540. An area narrower than an icon still gets one
    // per row, which also avoids dividing by zero.
    const int perRow = std::max(1, area.width() / size.width());
    return {{index % perRow * size.width(), area.height() - (index / perRow + 1) * size.height()},
            size};
}

} // namespace lumeno
