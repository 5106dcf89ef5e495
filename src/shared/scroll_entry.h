#pragma once

#include "platform/controls.h"

namespace lumeno {

/// The ranges that a typed value can miss.
enum class ValidRange { Length, Cosine, Sources, Phase };

/// Shows the "WRONG VALUE" message with a range, or with a line of the caller's own.
void wrongValue(QWidget* parent, ValidRange range);
void wrongValue(QWidget* parent, const QString& rangeLine);

/// A number set by a scroll bar: a text box shows it, and a label previews it during a drag.
/// What typing in the box does is up to the owner.
class ScrollEntry : public QObject {
    Q_OBJECT

public:
    struct Control {
        const char* name;
        Place place;
    };

    struct Layout {
        Control box;
        Control bar;
        Control preview;
        int maxLength = 6;
    };

    ScrollEntry(QWidget* parent, const Layout& layout, ScrollRange range);

    QLineEdit* box() const { return box_; }
    QScrollBar* bar() const { return bar_; }

    /// Sets the bar and the box, whether or not the value is a new one.
    void reset(int value);

    /// Sets the bar to a value that is still being typed, and leaves the box alone.
    void followTyping(int value);

    /// Writes the bar's value into the box.
    void refill();

signals:
    /// The bar has a new value, and the box shows it unless it is being typed.
    void changed();

protected:
    virtual QString textFor(int value) const;

private:
    QLineEdit* box_;
    QScrollBar* bar_;
    QLabel* preview_;
    bool typing_ = false;
};

/// A length in wavelengths, from 0.001 to 10, that is scrolled or typed and taken with Enter.
class LengthEntry : public ScrollEntry {
public:
    static constexpr int halfWave = 500;
    static constexpr char toolTip[] =
        "Type in the Length/wavelength ratio and press ENTER or use the Scroll Bar below.";

    LengthEntry(QWidget* parent, const Layout& layout);

    double ratio() const;

    /// Puts that back into a box that was emptied, or typed in without Enter.
    void showValueInForce();

protected:
    QString textFor(int value) const override;

private:
    void enterLwl();
};

} // namespace lumeno
