#pragma once

// The controls that windows are built from. Each is owned by its container and carries its name
// as its objectName. Their signals fire for changes made from code as well as by the user.

#include "platform/picture.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

class QButtonGroup;

namespace lumeno {

/// A captioned border around related controls.
class Frame : public QGroupBox {
public:
    Frame(QWidget* parent, const QString& name, Place place, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Shows a picture scaled to its own size, and may hold other controls.
class PictureBox : public QFrame {
public:
    PictureBox(QWidget* parent, const QString& name, Place place, Picture picture = {});

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

struct ScrollRange {
    int min;
    int max;
    int largeChange;
    int smallChange = 1;
};

/// Names and places any widget. A click on it does not count as a click on its container.
void placeControl(QWidget* control, const QString& name, Place place);

QLabel* addLabel(QWidget* parent, const QString& name, Place place, const QString& text = {});
QLabel* addLabel(QWidget* parent, const QString& name, Place place, const QString& text,
                 const QFont& font);
QPushButton* addButton(QWidget* parent, const QString& name, Place place, const QString& caption,
                       std::function<void()> onClick);
QRadioButton* addOption(QWidget* parent, const QString& name, Place place,
                        const QString& caption = {});
QCheckBox* addCheckBox(QWidget* parent, const QString& name, Place place, const QString& caption);
QLineEdit* addTextBox(QWidget* parent, const QString& name, Place place, int maxLength);

/// A horizontal bar whose value changes only when the thumb is released.
QScrollBar* addScrollBar(QWidget* parent, const QString& name, Place place, ScrollRange range);

/// A thin rule: horizontal if the place has no height, vertical if it has no width.
void addLine(QWidget* parent, const QString& name, Place place);

/// Leaves none of the group's options selected.
void clearSelection(QButtonGroup& group);

/// Runs the handler whenever the option becomes selected.
void onSelected(QAbstractButton* option, std::function<void()> handler);

/// Runs the handler before the widget gets an event of that type. The event is swallowed if the
/// handler returns true.
void onEvent(QWidget* widget, QEvent::Type type, std::function<bool(QEvent&)> handler);

/// Runs the handler when a mouse button is pressed on the widget.
void onMousePress(QWidget* widget, std::function<void()> handler);

} // namespace lumeno
