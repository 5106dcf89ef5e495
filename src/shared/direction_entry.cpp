/*
 * Keeps one direction in step with its option buttons, text boxes and sign boxes. Choosing an axis
 * fills the boxes and hands the direction on at once. Choosing "Other" empties them and waits:
 * Enter in x stores it and moves on to y, and Enter in y derives the size of z, to which the sign
 * boxes give the sign. handOn() is the one way out: it records the direction for
 * takeBackUnfinished() and then emits changed().
 */
#include "shared/direction_entry.h"

#include "platform/look.h"
#include "shared/input_checks.h"
#include "shared/qt_text.h"
#include "shared/scroll_entry.h"

namespace lumeno {
namespace {

QString axisName(Vec3 axis)
{
    // Expects exactly one nonzero component, so that the sum carries its sign: (0, 0, -1) gives
    // "−z".
    const QString sign = axis.x + axis.y + axis.z > 0 ? "+" : "−";
    return sign + (axis.x != 0 ? 'x' : axis.y != 0 ? 'y' : 'z');
}

} // namespace

DirectionEntry::DirectionEntry(ChildWindow& window, QWidget* parent, const Layout& layout,
                               SignRule signRule)
    : Frame(parent, layout.frame, layout.place), signRule_(signRule)
{
    for (const FixedAxis& axis : layout.axes)
        addAxis(window, axis);

    other_ = addOption(this, layout.other, {120, 1845, 1140, 330}, "Other");
    other_->setFont(sansFont(12, QFont::Bold));
    onSelected(other_, [this] { chooseOther(); });

    addComponents(window, layout);
    setTyping(false);
}

std::optional<Vec3> DirectionEntry::direction() const
{
    // While a sign is awaited z is 0, so x 0.6 and y 0 have a squared length of 0.36 and count as
    // unfinished.
    return isUnitVector(direction_) ? std::optional(unit(direction_)) : std::nullopt;
}

void DirectionEntry::showValueInForce()
{
    if (!other_->isChecked())
        return;
    x_->setText(formatted(direction_.x, "0.##0"));
    y_->setText(formatted(direction_.y, "0.##0"));
    if (direction())
        showZ();
}

bool DirectionEntry::takeBackUnfinished()
{
    if (!other_->isChecked() || direction() || !computed_)
        return false;
    direction_ = *computed_;
    zMag_ = std::abs(direction_.z);
    if (direction_.z != 0) {
        showSign(direction_.z > 0 ? +1 : -1);
        // Leaves the flag as applySign() does: set after a minus, so that checking "+" is handed
        // on, and clear after a plus.
        signPending_ = direction_.z < 0;
    }
    showValueInForce();
    return true;
}

bool DirectionEntry::isFilledIn() const
{
    return !x_->text().isEmpty() && !y_->text().isEmpty();
}

void DirectionEntry::selectAxis(Vec3 direction)
{
    for (const auto& [axis, option] : axes_) {
        if (axis == direction)
            option->setChecked(true);
    }
}

void DirectionEntry::addAxis(ChildWindow& window, const FixedAxis& axis)
{
    const Vec3 direction = axis.direction;
    auto* option = addOption(this, axis.option, axis.place);
    auto* picture =
        new PictureBox(this, axis.picture, {axis.place.left + 240, axis.place.top - 90, 345, 360},
                       vectorSymbol(axisName(direction)));
    option->setAccessibleName(axisName(direction));
    window.addToolTip({option, picture},
                      QString("(%1 %2 %3)").arg(direction.x).arg(direction.y).arg(direction.z));
    onSelected(option, [this, direction] { chooseAxis(direction); });
    axes_.emplace_back(direction, option);
}

void DirectionEntry::addComponents(ChildWindow& window, const Layout& layout)
{
    const int left = layout.boxColumn;
    new PictureBox(this, layout.namePicture, {left, 180, 915, 405},
                   vectorSymbol(QString(layout.vectorName) + " ="));

    const auto addBox = [&](int row, const char* unit, const char* toolTip) {
        const int top = 600 + 420 * row;
        new PictureBox(this, layout.unitPictures[row], {left + 930, top, 255, 420},
                       vectorSymbol(unit));
        QLineEdit* box = addTextBox(this, layout.boxes[row], {left, top, 915, 420}, 7);
        window.addToolTip({box}, toolTip);
        return box;
    };
    x_ = addBox(0, "x", "x-coordinate (positive or negative real number). Press ENTER.");
    y_ = addBox(1, "y", "y coordinate (positive or negative real number). Press ENTER.");
    z_ = addBox(2, "z", "z coordinate.");
    z_->setEnabled(false);
    connect(x_, &QLineEdit::returnPressed, this, &DirectionEntry::enterX);
    connect(y_, &QLineEdit::returnPressed, this, &DirectionEntry::enterY);

    const auto addSign = [&](const char* name, int signLeft, int boxSign) {
        QCheckBox* box =
            addCheckBox(this, name, {signLeft, 1890, 525, 285}, boxSign > 0 ? "+" : "-");
        box->setFont(sansFont(12));
        connect(box, &QCheckBox::toggled, this,
                [this, boxSign](bool checked) { signToggled(boxSign, checked); });
        return box;
    };
    plus_ = addSign(layout.plus, left, +1);
    minus_ = addSign(layout.minus, left + 570, -1);
    window.addToolTipWhileEnabled({plus_, minus_}, "Select the sign for the z coordinate.");
}

void DirectionEntry::chooseAxis(Vec3 direction)
{
    // With Alternates a checked minus turns into a plus, as abs(-1) is 1; with MayBeUnset both
    // boxes are cleared.
    showSign(signRule_ == SignRule::Alternates ? std::abs(sign()) : 0);
    setTyping(false);
    direction_ = direction;
    x_->setText(plain(direction.x));
    y_->setText(plain(direction.y));
    z_->setText(plain(direction.z));
    handOn();
}

void DirectionEntry::chooseOther()
{
    direction_ = {};
    // An axis chosen earlier must not come back through takeBackUnfinished().
    computed_.reset();
    if (signRule_ == SignRule::MayBeUnset)
        zMag_ = 0;
    // With plus already checked, an accepted y completes the direction without another click.
    showSign(+1);
    setTyping(true);
    for (QLineEdit* box : {x_, y_, z_})
        box->clear();
    // Queued, because an arrow key gives the option the focus only after selecting it.
    QMetaObject::invokeMethod(x_, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    emit cleared();
}

void DirectionEntry::setTyping(bool typing)
{
    for (QWidget* control : std::initializer_list<QWidget*>{x_, y_, plus_, minus_})
        control->setEnabled(typing);
}

QString DirectionEntry::checkedText(QLineEdit* box)
{
    const std::optional<std::string> text = checkCosine(box->text().toStdString());
    if (!text)
        wrongValue(this, ValidRange::Cosine);
    return QString::fromStdString(text.value_or(""));
}

void DirectionEntry::enterX()
{
    x_->setText(checkedText(x_));
    // A new x is handed on by itself only if it still fits the old y and z: from (0.1, 0, 0.995),
    // an x of 0.102 leaves a squared length of about 1.0004, within the margin. Otherwise the
    // direction waits for y.
    const double oldX = std::exchange(direction_.x, numberIn(x_->text()));
    if (direction_.x != oldX && direction())
        handOn();
    y_->setFocus();
    y_->selectAll();
}

void DirectionEntry::enterY()
{
    const QString text = checkedText(y_);
    if (!fitsUnitVector(direction_.x, numberIn(text))) {
        emit yRefused(yLimit(direction_.x));
        // Only the box is cleared; direction_.y keeps the last accepted value, which
        // showValueInForce() can put back.
        y_->clear();
        y_->setFocus();
        return;
    }

    y_->setText(text);
    direction_.y = numberIn(text);
    completeDirection();
    // Rewrites both boxes, so an x that was edited without Enter goes back to the one that z was
    // derived from.
    showValueInForce();
}

void DirectionEntry::completeDirection()
{
    // Cleared first, so that direction() cannot count the z of an earlier y. For x 0.6 and y 0 the
    // size becomes 0.8: with a sign box checked it is handed on at once, else it waits for
    // signToggled().
    direction_.z = 0;
    zMag_ = 0;
    if (direction_ == Vec3{})
        return;

    zMag_ = deriveZ(direction_.x, direction_.y);
    z_->setText(formatted(zMag_, "0.000"));
    signPending_ = true;
    if (sign() != 0)
        applySign();
    else if (direction()) // a z of 0 needs no sign
        handOn();
}

void DirectionEntry::signToggled(int boxSign, bool checked)
{
    signPending_ |= boxSign < 0 || minus_->isChecked();
    if (checked)
        showSign(boxSign);
    else if (signRule_ == SignRule::Alternates)
        showSign(-boxSign);
    applySign();
}

int DirectionEntry::sign() const
{
    return int(plus_->isChecked()) - int(minus_->isChecked());
}

void DirectionEntry::showSign(int sign)
{
    // Without the blockers, setChecked() would lead back into signToggled(). At most one box ends
    // up checked, and a sign of 0 clears both.
    const QSignalBlocker plusBlocker(plus_);
    const QSignalBlocker minusBlocker(minus_);
    plus_->setChecked(sign > 0);
    minus_->setChecked(sign < 0);
}

void DirectionEntry::applySign()
{
    if (sign() == 0)
        return;
    direction_.z = sign() * zMag_;
    showZ();
    // With MayBeUnset, unchecking "+" and checking it again gives the same z, and the cleared flag
    // keeps that from being handed on twice. A minus leaves the flag set for the next "+".
    if (std::exchange(signPending_, sign() < 0))
        handOn();
}

void DirectionEntry::handOn()
{
    computed_ = direction_;
    emit changed();
}

void DirectionEntry::showZ()
{
    // The space holds the place of the minus, as in " 0.800" and "-0.800".
    z_->setText(formatted(direction_.z, sign() > 0 ? " 0.000" : "0.000"));
}

} // namespace lumeno
