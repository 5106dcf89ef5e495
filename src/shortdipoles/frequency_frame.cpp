/*
 * Keeps a frequency in whole MHz, with the entry's bar as its one store. Typed text is checked
 * here before the entry follows it. Each change that the entry reports rewrites the length limit.
 */
#include "shortdipoles/frequency_frame.h"

#include "platform/dialogs.h"
#include "platform/look.h"
#include "shared/qt_text.h"
#include "shared/scroll_entry.h"

namespace lumeno {
namespace {

constexpr int oneMetreMhz = 300;
constexpr int highestMhz = 10000;

} // namespace

FrequencyFrame::FrequencyFrame(QWidget* parent, Place place)
    : Frame(parent, "Frame3", place, "Frequency [MHz]"),
      entry_(new ScrollEntry(this,
                             {.box = {"Text1", {360, 390, 1155, 420}},
                              .bar = {"HScroll1", {1680, 440, 1515, 315}},
                              .preview = {"Label11", {1980, 150}}},
                             {.min = 1, .max = highestMhz, .largeChange = 100, .smallChange = 10})),
      limit_(addLabel(this, "Label4", {360, 960, 3615, 375}, {}, sansFont(12, QFont::Bold)))
{
    setTextColour(limit_, Qt::blue);
    connect(entry_, &ScrollEntry::changed, this, &FrequencyFrame::showLengthLimit);
    connect(entry_->box(), &QLineEdit::textChanged, this, &FrequencyFrame::takeText);
    connect(entry_->box(), &QLineEdit::editingFinished, entry_, &ScrollEntry::refill);
    // Comes after the connections, because the limit label starts empty and is written only in
    // answer to changed.
    reset();
}

double FrequencyFrame::wavelength() const
{
    // At 150 MHz this gives 300 / 150 = 2 m. The bar's minimum of 1 keeps the divisor from zero.
    return double(oneMetreMhz) / entry_->bar()->value();
}

void FrequencyFrame::reset()
{
    entry_->reset(oneMetreMhz);
}

void FrequencyFrame::setLocked(bool locked)
{
    entry_->box()->setDisabled(locked);
    entry_->bar()->setDisabled(locked);
}

void FrequencyFrame::takeText(const QString& text)
{
    // The upper limit is tested before rounding, so 10000.4 is refused; the lower one after it, so
    // 0.5, which rounds to 0, is refused too.
    if (const double mhz = numberIn(text); mhz <= highestMhz && roundToEven(mhz) >= 1) {
        entry_->followTyping(roundToEven(mhz));
        return;
    }
    reset();
    showMessage(this, QMessageBox::Critical, "Invalid Frequency Value",
                "10000 [MHz] is the maximum valid frequency");
}

void FrequencyFrame::showLengthLimit()
{
    // Formatting and reading back rounds the limit: at 700 MHz, 0.042857 becomes 0.0429.
    const double limit = valueOf(format(0.1 * wavelength(), "#.#000"));
    limit_->setText(QString::fromStdString("Short Dipole : L <= " + shortNumber(limit) + " [m]"));
}

} // namespace lumeno
