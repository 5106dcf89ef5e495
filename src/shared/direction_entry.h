#pragma once

#include "platform/child_window.h"
#include "platform/controls.h"
#include "shared/vec3.h"

#include <array>
#include <optional>
#include <vector>

namespace lumeno {

/// A unit direction: one of some fixed axes, or "Other", with x and y typed and z derived.
class DirectionEntry : public Frame {
    Q_OBJECT

public:
    struct FixedAxis {
        const char* option;
        const char* picture;
        Vec3 direction;
        Place place;
    };

    /// The names of the controls, and the places that differ between windows.
    struct Layout {
        const char* frame;
        Place place;
        std::vector<FixedAxis> axes;
        const char* other;
        const char* namePicture;
        const char* vectorName;
        int boxColumn;                    ///< the left edge of the boxes
        std::array<const char*, 3> boxes; ///< x, y, z
        std::array<const char*, 3> unitPictures;
        const char* plus;
        const char* minus;
    };

    enum class SignRule {
        MayBeUnset, ///< unchecking the checked sign box leaves neither checked
        Alternates, ///< unchecking it checks the other
    };

    static constexpr char otherToolTip[] = "Type in the unit directional vector in space (x y z).";

    DirectionEntry(ChildWindow& window, QWidget* parent, const Layout& layout, SignRule signRule);

    /// Of unit length. There is none while nothing is chosen, or a typed direction is unfinished.
    std::optional<Vec3> direction() const;

    /// Puts the accepted components back into boxes that were emptied, or typed in without Enter.
    void showValueInForce();

    /// Returns a typed direction that is not yet complete, or is waiting for its sign, to the last
    /// one that was computed, and shows it with its sign. Returns whether it did.
    bool takeBackUnfinished();

    /// Whether the x and the y box both hold a text.
    bool isFilledIn() const;

    QRadioButton* otherOption() const { return other_; }
    void selectAxis(Vec3 direction);

signals:
    /// An axis was chosen, a y was accepted, z was given a sign, or a new x fits the y and the z.
    void changed();
    /// "Other" was chosen, and there is no direction yet.
    void cleared();
    /// A typed y lies outside ±limit. The receiver tells the user.
    void yRefused(double limit);

private:
    void addAxis(ChildWindow& window, const FixedAxis& axis);
    void addComponents(ChildWindow& window, const Layout& layout);
    void chooseAxis(Vec3 direction);
    void chooseOther();
    void setTyping(bool typing);
    QString checkedText(QLineEdit* box);
    void enterX();
    void enterY();
    void completeDirection();
    void signToggled(int boxSign, bool checked);
    int sign() const;
    void showSign(int sign);
    void applySign();
    void handOn();
    void showZ();

    SignRule signRule_;
    Vec3 direction_;               ///< as accepted, which may be a little off unit length
    std::optional<Vec3> computed_; ///< the last that was handed on as changed
    double zMag_ = 0;
    bool signPending_ = false; ///< checking "+" would be news
    std::vector<std::pair<Vec3, QRadioButton*>> axes_;
    QRadioButton* other_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* z_ = nullptr;
    QCheckBox* plus_ = nullptr;
    QCheckBox* minus_ = nullptr;
};

} // namespace lumeno
