/*
 * Builds a help window from a HelpPage: labels for the title and lines, then a close picture that
 * blinks. The two icon boxes stay hidden and only store their pictures, which a timer puts into
 * the visible box by turns.
 */
#include "frame/help_window.h"

#include "platform/controls.h"
#include "platform/look.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace lumeno {

HelpWindow::HelpWindow(AppContext& app, const HelpPage& page)
    : ChildWindow(app.workspace, page.name, page.caption, page.border)
{
    setSize(page.size.width(), page.size.height());

    const auto addText = [this](const HelpPage::Line& line, QFont::Weight weight) {
        addLabel(surface(), QString("Label%1").arg(line.label), {line.left, line.top}, line.text,
                 serifFont(12, weight));
    };
    addText(page.title, QFont::Bold);
    for (const HelpPage::Line& line : page.lines)
        addText(line, QFont::Normal);

    // The three boxes share one place, but only the close picture is seen.
    const Place iconPlace{page.closePlace.x(), page.closePlace.y(), 480, 480};
    for (int i = 0; const HelpPage::Icon& icon : page.icons) {
        icons_[i] = new PictureBox(surface(), icon.box, iconPlace, artwork(icon.artwork));
        icons_[i++]->hide();
    }
    closePicture_ = new PictureBox(surface(), page.closePicture, iconPlace);
    closePicture_->setAccessibleName("Close");
    closePicture_->setCursor(Qt::PointingHandCursor);

    auto* timer = new QTimer(this);
    timer->setObjectName("Timer1");
    timer->callOnTimeout(this, &HelpWindow::blinkClose);
    timer->start(500ms);

    // The array graphics step back for their help, and fill the main window again after it.
    const bool overGraphics = page.code == FormCode::ArrayGraphicsHelp;
    // Shows the first icon at once; over the graphics it comes with the timer's first tick, after
    // 500 ms.
    if (!overGraphics)
        blinkClose();
    else if (ChildWindow* graphics = app.windows.find(FormCode::ArrayGraphics))
        graphics->restore();
    onMousePress(closePicture_, [this, &app, overGraphics] {
        close();
        if (overGraphics)
            app.windows.show(FormCode::ArrayGraphics).showMaximized();
    });
}

void HelpWindow::blinkClose()
{
    // The flag serves as the index: false shows icon 0, true icon 1, starting with 0.
    closePicture_->setPicture(icons_[blinkState_]->picture());
    blinkState_ = !blinkState_;
}

} // namespace lumeno
