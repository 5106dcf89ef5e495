/*
 * Creates the controls that windows are built from and the event hooks that go with them. The add
 * functions make a widget, pass it to placeControl for its name and geometry, and then set what is
 * particular to its kind. Behaviour that would otherwise need a subclass is attached through
 * onEvent, whose watcher sees an event before the widget does and may swallow it. The scroll bar's
 * arrow keys and onMousePress are built on that.
 */
#include "platform/controls.h"

#include "platform/look.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lumeno {
namespace {

constexpr QColor ruleColour{0x9A, 0x9A, 0x9A};

// Filters one type of event for one widget, and is destroyed with it as its child. Of several
// watchers on a widget, Qt asks the one installed last first, and if that one returns true the
// earlier ones do not see the event.
class EventWatcher : public QObject {
public:
    EventWatcher(QWidget* widget, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(widget), type_(type), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == type_ && handler_(*event);
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

/// Breaks a caption that is too wide for it into lines.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws the button without its text, because the caption is painted separately
        // below with word wrap.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemText(rect().adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextWordWrap,
                             palette(), isEnabled(), text(), QPalette::ButtonText);
    }
};

template <class Button>
Button* addToggle(QWidget* parent, const QString& name, Place place, const QString& caption)
{
    auto* button = new Button(caption, parent);
    placeControl(button, name, place);
    // Comes after placeControl, so without a caption this size replaces the one in `place`.
    if (caption.isEmpty())
        button->resize(16, 16);
    setBackColour(button, lightGrey);
    return button;
}

} // namespace

Frame::Frame(QWidget* parent, const QString& name, Place place, const QString& caption)
    : QGroupBox(caption, parent)
{
    placeControl(this, name, place);
    setBackColour(this, lightGrey);
}

// The caption is set into the border. Styles that put it above take room that the layouts use.
void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption(QPoint(8, 0), fontMetrics().size(Qt::TextSingleLine, title()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ruleColour);
    // The top edge lies 7.5 pixels down, to run behind the caption. The half pixels centre the
    // one-pixel line on whole pixels, which keeps it sharp under antialiasing.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 7.5, -0.5, -0.5), 3, 3);
    if (title().isEmpty())
        return;
    // Blanks the border behind the caption, so it must come after the border and before the text.
    painter.fillRect(caption.adjusted(-2, 0, 2, 0), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(caption, Qt::TextDontClip, title());
}

PictureBox::PictureBox(QWidget* parent, const QString& name, Place place, Picture picture)
    : QFrame(parent), picture_(std::move(picture))
{
    placeControl(this, name, place);
}

void PictureBox::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // The painter's scope ends before QFrame::paintEvent, since a widget can have only one active
    // painter at a time. The frame is then drawn after the picture.
    if (picture_) {
        QPainter painter(this);
        picture_(painter, contentsRect());
    }
    QFrame::paintEvent(event);
}

void placeControl(QWidget* control, const QString& name, Place place)
{
    control->setObjectName(name);
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->setGeometry(place.pixels());
    // A place without any size takes the control's preferred one, so whatever affects that, such
    // as text and font, must be set before this call. If just one side is zero, it stays zero,
    // which addLine relies on.
    if (place.width == 0 && place.height == 0)
        control->resize(control->sizeHint());
}

QLabel* addLabel(QWidget* parent, const QString& name, Place place, const QString& text)
{
    return addLabel(parent, name, place, text, parent->font());
}

QLabel* addLabel(QWidget* parent, const QString& name, Place place, const QString& text,
                 const QFont& font)
{
    // Font and text are set before placeControl, which may size the label from them.
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(text);
    placeControl(label, name, place);
    setBackColour(label, lightGrey);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, Place place, const QString& caption,
                       std::function<void()> onClick)
{
    auto* button = new WrappingButton(caption, parent);
    placeControl(button, name, place);
    button->setAutoDefault(true); // Enter presses it while it has the focus
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

QRadioButton* addOption(QWidget* parent, const QString& name, Place place, const QString& caption)
{
    return addToggle<QRadioButton>(parent, name, place, caption);
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, Place place, const QString& caption)
{
    return addToggle<QCheckBox>(parent, name, place, caption);
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, Place place, int maxLength)
{
    auto* box = new QLineEdit(parent);
    placeControl(box, name, place);
    box->setFont(sansFont(12, QFont::Bold));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    return box;
}

QScrollBar* addScrollBar(QWidget* parent, const QString& name, Place place, ScrollRange range)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    placeControl(bar, name, place);
    bar->setRange(range.min, range.max);
    bar->setPageStep(range.largeChange);
    bar->setSingleStep(range.smallChange);
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);

    // Qt inverts all of a scroll bar's keys, which suits every one but these two.
    onEvent(bar, QEvent::KeyPress, [bar](QEvent& event) {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        bar->triggerAction(key == Qt::Key_Right ? QScrollBar::SliderSingleStepAdd
                                                : QScrollBar::SliderSingleStepSub);
        // Swallows the key, or the bar would handle it as well and move a second time.
        return true;
    });
    return bar;
}

void addLine(QWidget* parent, const QString& name, Place place)
{
    auto* line = new QWidget(parent);
    placeControl(line, name, place);
    // A place of 200 × 0 pixels becomes 200 × 1, as a widget without height would not be drawn.
    line->resize(line->size().expandedTo({1, 1}));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackColour(line, ruleColour);
}

void clearSelection(QButtonGroup& group)
{
    if (QAbstractButton* option = group.checkedButton()) {
        // An exclusive group refuses to uncheck its selected button, so the rule is lifted for
        // that one call and then restored. With nothing selected, the group is left alone.
        group.setExclusive(false);
        option->setChecked(false);
        group.setExclusive(true);
    }
}

void onSelected(QAbstractButton* option, std::function<void()> handler)
{
    // The signal fires for both directions, so moving from one option to another runs just the
    // handler of the newly selected one. An option that is already selected when this is called
    // does not run its handler now.
    QObject::connect(option, &QAbstractButton::toggled, option,
                     [handler = std::move(handler)](bool selected) {
                         if (selected)
                             handler();
                     });
}

void onEvent(QWidget* widget, QEvent::Type type, std::function<bool(QEvent&)> handler)
{
    // Not leaked: the watcher makes itself a child of the widget.
    new EventWatcher(widget, type, std::move(handler));
}

void onMousePress(QWidget* widget, std::function<void()> handler)
{
    // In a scroll area, mouse presses reach the viewport and not the area itself, so the viewport
    // is watched.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    onEvent(widget, QEvent::MouseButtonPress, [handler = std::move(handler)](QEvent&) {
        handler();
        // Lets the press go on to the widget, which still reacts to it as usual.
        return false;
    });
}

} // namespace lumeno
