/*
 * Takes the generator and the array from the user and turns them into an ArrayResult for the
 * graphics window. The constructor builds two frames of entries and then fills them through
 * defaults(). Lengths, sources and directions are read back from their entries, but the phase is
 * kept in alpha_, since its bar holds whole degrees and a typed value may have a fraction.
 * showGraphics() puts the values in force back into the boxes, checks both directions, computes
 * into app_.state.array and opens the results window, which reads that state.
 */
#include "array/array_data_window.h"

#include "array/array_engine.h"
#include "array/array_input.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "shared/direction_entry.h"
#include "shared/qt_text.h"
#include "shared/scroll_entry.h"

namespace lumeno {
namespace {

/// More zeros than this leave less than a degree to a lobe.
constexpr std::size_t mostZerosDrawnWell = 180;

DirectionEntry::Layout generatorLayout()
{
    return {.frame = "Frame1",
            .place = {1680, 240, 2775, 2250},
            .axes = {{"Option1", "Picture3", {1, 0, 0}, {120, 670}},
                     {"Option2", "Picture4", {0, 1, 0}, {120, 1090}},
                     {"Option3", "Picture5", {0, 0, 1}, {120, 1510}},
                     {"Option9", "Picture6", {-1, 0, 0}, {840, 670}},
                     {"Option10", "Picture7", {0, -1, 0}, {840, 1090}},
                     {"Option11", "Picture8", {0, 0, -1}, {840, 1510}}},
            .other = "Option4",
            .namePicture = "Picture2",
            .vectorName = "l",
            .boxColumn = 1560,
            .boxes = {"Text2", "Text3", "Text4"},
            .unitPictures = {"Picture9", "Picture10", "Picture11"},
            .plus = "Check1",
            .minus = "Check2"};
}

// Pair these names by position, not by number. Compared with the generator's frame they run
// backwards: the boxes are Text8, Text7, Text6, and plus is Check4 while minus is Check3.
DirectionEntry::Layout arrayAxisLayout()
{
    return {.frame = "Frame4",
            .place = {600, 2640, 2775, 2250},
            .axes = {{"Option8", "Picture12", {1, 0, 0}, {120, 670}},
                     {"Option7", "Picture13", {0, 1, 0}, {120, 1090}},
                     {"Option6", "Picture14", {0, 0, 1}, {120, 1510}},
                     {"Option12", "Picture18", {-1, 0, 0}, {840, 670}},
                     {"Option13", "Picture19", {0, -1, 0}, {840, 1090}},
                     {"Option14", "Picture20", {0, 0, -1}, {840, 1510}}},
            .other = "Option5",
            .namePicture = "Picture1",
            .vectorName = "d",
            .boxColumn = 1560,
            .boxes = {"Text8", "Text7", "Text6"},
            .unitPictures = {"Picture15", "Picture16", "Picture17"},
            .plus = "Check4",
            .minus = "Check3"};
}

void addCaption(QWidget* frame, const QString& name, Place place, const QString& text)
{
    addLabel(frame, name, place, text, sansFont(12, QFont::Bold));
}

} // namespace

ArrayDataWindow::ArrayDataWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form7", "Array Data", Border::Sizable), app_(app)
{
    app.windows.unload(FormCode::About);
    setSize(9100, 6000);

    addGeneratorFrame();
    addArrayFactorFrame();
    addButton(surface(), "Command2", {1860, 3360, 1095, 375}, "Help",
              [this] { app_.windows.nameAndOpen(FormCode::ArrayDataHelp); });
    addToolTip({addButton(surface(), "Command3", {1680, 3960, 1455, 375}, "Defaults",
                          [this] { defaults(); })},
               "Load the Initial Values of all parameters.");
    addToolTip({addButton(surface(), "Command1", {1500, 4560, 1815, 375}, "Show Graphics",
                          [this] { showGraphics(); })},
               "Show Radiation Patterns, Directivity and Max-Zero Values.");
    // Comes last, because it writes to entries that are null until both frames are built.
    defaults();
}

// Coming back to the data unloads the graphs drawn from them, so old results don't stay up while
// their input is edited.
void ArrayDataWindow::activated()
{
    app_.windows.unload(FormCode::ArrayGraphics);
    restore();
}

void ArrayDataWindow::addGeneratorFrame()
{
    auto* frame = new Frame(surface(), "Frame2", {240, 240, 4575, 2655}, "Generator");
    frame->setToolTip("Generator : Independently of OK.");

    addCaption(frame, "Label4", {90, 880}, "L/wl");
    length_ = new LengthEntry(frame, {.box = {"Text1", {600, 840, 915, 380}},
                                      .bar = {"HScroll1", {120, 1560, 1395, 330}},
                                      .preview = {"Label11", {590, 1260}}});
    addToolTip({length_->box()}, LengthEntry::toolTip);

    generatorAxis_ =
        new DirectionEntry(*this, frame, generatorLayout(), DirectionEntry::SignRule::Alternates);
    setUpDirection(*generatorAxis_, "Select the direction of generator.");
}

void ArrayDataWindow::addArrayFactorFrame()
{
    auto* frame = new Frame(surface(), "Frame3", {5160, 240, 3495, 5055}, "Array Factor");

    addCaption(frame, "Label1", {90, 650}, "d/wl");
    spacing_ = new LengthEntry(frame, {.box = {"Text9", {600, 600, 915, 380}},
                                       .bar = {"HScroll2", {1680, 600, 1635, 360}},
                                       .preview = {"Label5", {2040, 320}}});
    addToolTip({spacing_->box()}, "Interelement Distance per Wavelength.");

    addCaption(frame, "Label2", {240, 1380}, "N");
    sources_ = new ScrollEntry(frame,
                               {.box = {"Text10", {600, 1320, 915, 380}},
                                .bar = {"HScroll3", {1680, 1320, 1635, 360}},
                                .preview = {"Label6", {2040, 1030}},
                                .maxLength = 4},
                               {.min = minSources, .max = maxSources, .largeChange = 2});
    connect(sources_->box(), &QLineEdit::returnPressed, this, &ArrayDataWindow::enterSources);
    addToolTip({sources_->box()}, "Number of Point Sources.");

    addCaption(frame, "Label3", {90, 2085}, "α[°]");
    phase_ = new ScrollEntry(frame,
                             {.box = {"Text11", {600, 2040, 915, 380}},
                              .bar = {"HScroll4", {1680, 2040, 1635, 360}},
                              .preview = {"Label7", {2040, 1750}},
                              .maxLength = 5},
                             {.min = -179, .max = 180, .largeChange = 10});
    connect(phase_->box(), &QLineEdit::returnPressed, this, &ArrayDataWindow::enterPhase);
    // Runs when the user moves the bar and also when setPhase() does, so a fraction in alpha_ is
    // lost as soon as the bar changes.
    connect(phase_, &ScrollEntry::changed, this, [this] { alpha_ = phase_->bar()->value(); });
    addToolTip({phase_->box()}, "Phase Difference between Successive Sources.");

    arrayAxis_ =
        new DirectionEntry(*this, frame, arrayAxisLayout(), DirectionEntry::SignRule::Alternates);
    setUpDirection(*arrayAxis_, "Select the axis direction of the Array.");
}

void ArrayDataWindow::setUpDirection(DirectionEntry& entry, const QString& toolTip)
{
    addToolTip({&entry}, toolTip);
    addToolTip({entry.otherOption()}, DirectionEntry::otherToolTip);
    connect(&entry, &DirectionEntry::yRefused, this, [this](double limit) {
        showMessage(this, QMessageBox::Critical, "",
                    QString("Error number.\nValid Number: in (%1,%2)")
                        .arg(formatted(-limit, "0.##0;;0.000"), formatted(limit, "0.##0;;0.000")));
    });
}

void ArrayDataWindow::defaults()
{
    length_->reset(LengthEntry::halfWave);
    spacing_->reset(LengthEntry::halfWave);
    sources_->reset(minSources);
    // Goes through setPhase() and not reset(), so that alpha_ becomes 0 even if the bar already
    // stands at 0 and sends no change.
    setPhase(0);
    generatorAxis_->selectAxis({0, 0, 1});
    arrayAxis_->selectAxis({0, 0, 1});
}

// showGraphics() reads the bar and not the box, so a typed number counts only once Enter has
// brought it here.
void ArrayDataWindow::enterSources()
{
    const QString text = sources_->box()->text();
    if (text.isEmpty()) {
        sources_->refill();
        wrongValue(this, ValidRange::Sources);
    } else {
        sources_->reset(typedSources(text.toStdU16String()));
    }
}

void ArrayDataWindow::enterPhase()
{
    const QString text = phase_->box()->text();
    if (text.isEmpty()) {
        // The fraction goes too: with alpha_ at 45.3 and the bar at 45, Enter in an emptied box
        // leaves 45.
        setPhase(phase_->bar()->value());
        wrongValue(this, ValidRange::Phase);
        return;
    }
    // There is no return after the message, because the box must still be rewritten: with what
    // typedPhase() makes of the text, or with the old alpha_ if it gives nothing.
    if (!isPhaseInRange(numberIn(text)))
        wrongValue(this, ValidRange::Phase);
    setPhase(typedPhase(numberIn(text), text.size()).value_or(alpha_));
}

// The order of the three steps matters. Given 45.3 with the bar at 45, nothing moves and alpha_
// stays 45.3. With the bar at 10, it moves to 45, its handler overwrites alpha_ with 45, and the
// box, filled last, shows 45.
void ArrayDataWindow::setPhase(double degrees)
{
    alpha_ = degrees;
    phase_->bar()->setValue(roundToEven(degrees)); // if the bar moves, its whole degree holds
    phase_->box()->setText(plain(alpha_));
}

/// A box may have been emptied, or typed in without Enter.
void ArrayDataWindow::showValuesInForce()
{
    length_->showValueInForce();
    spacing_->showValueInForce();
    sources_->refill();
    // Text typed without Enter gives way to alpha_, but an empty box falls back to the bar's whole
    // degree, as in enterPhase().
    setPhase(phase_->box()->text().isEmpty() ? phase_->bar()->value() : alpha_);
}

// showGraphics() dereferences both directions and relies on this check, since direction() may hold
// no vector.
bool ArrayDataWindow::checkDirection(const DirectionEntry& entry, const QString& owner)
{
    if (entry.direction())
        return true;
    wrongValue(this, QString("The direction of the %1 is not a unit vector.\n"
                             "Select an axis, or type x and y and press ENTER after each.")
                         .arg(owner));
    return false;
}

void ArrayDataWindow::showGraphics()
{
    showValuesInForce();
    // The first failure ends the test. With both directions wrong the user gets one message, about
    // the generator, and the earlier results stay as they were.
    if (!checkDirection(*generatorAxis_, "generator") || !checkDirection(*arrayAxis_, "array axis"))
        return;
    generatorAxis_->showValueInForce();
    arrayAxis_->showValueInForce();

    {
        // The block ends the hourglass's life before a message or window comes up.
        const Hourglass hourglass;
        app_.state.array = computeArray({.sources = sources_->bar()->value(),
                                         .spacing = spacing_->ratio(),
                                         .phase = toRadians(alpha_),
                                         .axis = *arrayAxis_->direction()},
                                        {length_->ratio(), *generatorAxis_->direction()});
    }
    app_.state.resultKind = ResultKind::Array;

    // This is a caution and not a refusal, as the graphs open anyway. 30 sources 3.2 wavelengths
    // apart and in phase bring it up: m runs from -96 to 96, which is 193 values, 7 of them main
    // maxima and 186 zeros.
    if (app_.state.array.afZeros.size() > mostZerosDrawnWell) {
        showMessage(this, QMessageBox::Critical, "Distorted Image!!",
                    "Distorted Image\n \nDue to ANY 800x600\n \nDisplay Finite Capabilities!!");
    }
    app_.windows.openResults(FormCode::ArrayGraphics, *this);
}

} // namespace lumeno
