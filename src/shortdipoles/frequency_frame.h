#pragma once

#include "platform/controls.h"

namespace lumeno {

class ScrollEntry;

/// A frequency in whole MHz, taken at every keystroke, and the longest dipole that is short at it.
/// The box is rewritten as whole MHz only when the editing ends.
class FrequencyFrame : public Frame {
public:
    FrequencyFrame(QWidget* parent, Place place);

    /// In metres.
    double wavelength() const;
    ScrollEntry& entry() const { return *entry_; }

    /// Back to 300 MHz.
    void reset();
    void setLocked(bool locked);

private:
    void takeText(const QString& text);
    void showLengthLimit();

    ScrollEntry* entry_;
    QLabel* limit_;
};

} // namespace lumeno
