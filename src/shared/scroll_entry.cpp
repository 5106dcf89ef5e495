/*
 * Keeps a scroll bar, a text box and a drag preview in step, with the bar's integer as the one
 * stored value. A new bar value passes through valueChanged, which hides the preview, refills the
 * box unless typing_ is set, and emits changed(). LengthEntry counts thousandths of a wavelength
 * and checks typed text on Enter.
 */
#include "shared/scroll_entry.h"

#include "platform/dialogs.h"
#include "platform/look.h"
#include "shared/input_checks.h"
#include "shared/qt_text.h"

#include <QScopedValueRollback>

namespace lumeno {
namespace {

constexpr double stepsPerWavelength = 1000;

} // namespace

void wrongValue(QWidget* parent, ValidRange range)
{
    // Indexed by ValidRange, so the order must match the enumerators.
    constexpr std::array rangeLines{
        "Valid Range is : [0.001, 10.000]",
        "Valid Range is: [-1,  1]",
        "Valid Range is Integers: [2, 30]",
        "Valid Range is Integers: (-180, 180]",
    };
    wrongValue(parent, rangeLines[std::size_t(range)]);
}

void wrongValue(QWidget* parent, const QString& rangeLine)
{
    showMessage(parent, QMessageBox::Critical, "WRONG VALUE", "Wrong Value.\n" + rangeLine);
}

ScrollEntry::ScrollEntry(QWidget* parent, const Layout& layout, ScrollRange range)
    : QObject(parent),
      box_(addTextBox(parent, layout.box.name, layout.box.place, layout.maxLength)),
      bar_(addScrollBar(parent, layout.bar.name, layout.bar.place, range)),
      preview_(addLabel(parent, layout.preview.name, layout.preview.place, {},
                        sansFont(12, QFont::Bold)))
{
    preview_->resize(toPixels(915), toPixels(270));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->hide();

    connect(bar_, &QScrollBar::sliderMoved, this, [this](int value) {
        preview_->setText(textFor(value));
        preview_->show();
    });
    // A drag that ends on the old value emits no valueChanged, so the release hides the preview
    // too.
    connect(bar_, &QScrollBar::sliderReleased, preview_, &QWidget::hide);
    onMousePress(box_, [this] { preview_->hide(); });
    connect(bar_, &QScrollBar::valueChanged, this, [this] {
        preview_->hide();
        if (!typing_)
            refill();
        emit changed();
    });
}

void ScrollEntry::reset(int value)
{
    // Setting an unchanged value emits nothing, hence the explicit refill.
    bar_->setValue(value);
    refill();
}

void ScrollEntry::followTyping(int value)
{
    // The slot runs inside setValue(), so the flag need only last until this returns.
    const QScopedValueRollback typing(typing_, true);
    bar_->setValue(value);
}

void ScrollEntry::refill()
{
    box_->setText(textFor(bar_->value()));
}

QString ScrollEntry::textFor(int value) const
{
    return plain(value);
}

LengthEntry::LengthEntry(QWidget* parent, const Layout& layout)
    : ScrollEntry(parent, layout, {.min = 1, .max = 10000, .largeChange = 100})
{
    // Called here because the base constructor would not reach this class's textFor().
    reset(halfWave);
    connect(box(), &QLineEdit::returnPressed, this, &LengthEntry::enterLwl);
}

double LengthEntry::ratio() const
{
    return bar()->value() / stepsPerWavelength;
}

void LengthEntry::showValueInForce()
{
    // Compares numbers, so "0.5" stays as typed while the bar is at 500.
    if (numberIn(box()->text()) != ratio())
        refill();
}

QString LengthEntry::textFor(int value) const
{
    return formatted(value / stepsPerWavelength, "0.#00");
}

void LengthEntry::enterLwl()
{
    if (box()->text().isEmpty())
        wrongValue(box(), ValidRange::Length);

    const CheckedLength checked = checkLength(box()->text().toStdString());
    // The new limit comes first, as the old one could cut the text short.
    box()->setMaxLength(checked.maxLength);
    box()->setText(QString::fromStdString(checked.boxText));

    const double steps = valueOf(checked.value) * stepsPerWavelength;
    // 0.25 gives 250 steps; 0.0005 gives 0.5 and falls back to a half wave.
    if (steps > 0.9) {
        bar()->setValue(roundToEven(steps));
    } else {
        box()->setText("0.5");
        bar()->setValue(halfWave);
    }
}

} // namespace lumeno
