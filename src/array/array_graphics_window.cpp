/*
 * Shows an array's results as nine polar graphs, three patterns by three planes, with the
 * directivities beside them and buttons that export a pattern as a 3D scene. The constructor
 * builds it all from result_. addRow() fills graphs_ row by row, an order that the axis labels of
 * the first row rely on. One ZoomView serves the whole window: a click on a graph toggles it, and
 * a click on anything given to hideOnClick() puts it away. save3d() asks for a file name and
 * passes the scene to handoff_.
 */
#include "array/array_graphics_window.h"

#include "export/scene_handoff.h"
#include "planegraph/pixels_frame.h"
#include "planegraph/zoom_view.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "shared/patterns.h"
#include "shared/qt_text.h"

#include <QPainter>

namespace lumeno {
namespace {

// A graph must fit between the rules of the panel. The first row ends at 485 + 2453 = 2938, just
// above the rule at 2960, and the leftmost column at 840 + 2453 = 3293, short of the rule at 3600.
constexpr int graphSide = 2453;
constexpr PerPlane<int> graphColumns{3960, 7200, 840};
constexpr int buttonColumn = 10605;

/// With more zeros than this, the lobes of the total pattern fall between the points of a scene.
constexpr std::size_t mostZerosInScene = 30;

} // namespace

struct ArrayGraphicsWindow::Row {
    const ArrayPattern& pattern;
    double length; ///< in wavelengths, the one that governs the pattern
    int top;
    PerPlane<const char*> graphs;
    const char* letter;
    const char* letterBox;
    const char* printLetterBox;
};

ArrayGraphicsWindow::ArrayGraphicsWindow(AppContext& app, SceneHandoff& handoff)
    : ChildWindow(app.workspace, "Form6", "Array Graphics", Border::Sizable), app_(app),
      handoff_(handoff), result_(app.state.array),
      zoom_(new ZoomView(*this, app.state, {"Picture8", "temp3.wmf", 5005}))
{
    setSize(12100, 8600);
    zoom_->setToolTip(ZoomView::stepsToolTip);

    addGraphPanel();
    addPixelsFrame();
    addSceneButton("Command5", 1560, "A-3D", result_.factor);
    addSceneButton("Command6", 2040, "G-3D", result_.generator);
    addSceneButton("Command3", 2520, "E-3D", result_.total);
    addNavigation();
    addDirectivityFrame();
}

void ArrayGraphicsWindow::activated()
{
    restore();
    centerForm();
}

void ArrayGraphicsWindow::addGraphPanel()
{
    auto* panel = new PictureBox(surface(), "Picture1", {120, 0, 10095, 7990});
    panel->setFrameShape(QFrame::StyledPanel);
    setBackColour(panel, lightGrey);
    hideOnClick(zoom_, {surface(), panel});

    addRow(panel, {.pattern = result_.factor,
                   .length = result_.dwl,
                   .top = 485,
                   .graphs = {"Graph1", "Graph4", "Graph5"},
                   .letter = "script_a",
                   .letterBox = "Picture2",
                   .printLetterBox = "Picture5"});
    addRow(panel, {.pattern = result_.generator,
                   .length = result_.lwl,
                   .top = 2990,
                   .graphs = {"Graph2", "Graph6", "Graph8"},
                   .letter = "script_g",
                   .letterBox = "Picture3",
                   .printLetterBox = "Picture6"});
    // The total pattern has the lobes of both its factors, so the longer of the two lengths
    // governs how it is plotted.
    addRow(panel, {.pattern = result_.total,
                   .length = std::max(result_.lwl, result_.dwl),
                   .top = 5490,
                   .graphs = {"Graph3", "Graph7", "Graph9"},
                   .letter = "script_e",
                   .letterBox = "Picture4",
                   .printLetterBox = "Picture7"});
    graphs_[0]->addAxisLabels("Label2", "Label1");
    graphs_[1]->addAxisLabels("Label6", "Label7");
    graphs_[2]->addAxisLabels("Label8", "Label9");
    addHeadsAndRules(panel);
}

void ArrayGraphicsWindow::addHeadsAndRules(QWidget* panel)
{
    constexpr PerPlane<const char*> captions{"Label10", "Label11", "Label12"};
    for (const Plane plane : mainPlanes) {
        // The caption starts 930 into the column and is 600 wide, so its middle, at 1230, lies
        // over the middle of the graph, at about 1226.
        QLabel* caption = addLabel(panel, captions[plane],
                                   {graphColumns[plane] + 930, 15, 600, 240}, planeName(plane));
        caption->setAlignment(Qt::AlignCenter);
        hideOnClick(zoom_, {caption});
    }

    // The count runs on through both loops and gives Line1 to Line6. addDirectivityFrame()
    // continues with Line7, so another rule here would need new names there.
    int lines = 0;
    for (const int top : {262, 2960, 5460})
        addLine(panel, "Line" + plain(++lines), {0, top, 10095, 0});
    for (const int left : {480, 3600, 6795})
        addLine(panel, "Line" + plain(++lines), {left, 0, 0, 7990});
}

void ArrayGraphicsWindow::addRow(QWidget* panel, const Row& row)
{
    for (const Plane plane : mainPlanes) {
        auto* graph = new PolarGraph(panel, row.graphs[plane],
                                     {graphColumns[plane], row.top, graphSide, graphSide});
        graph->plotPlane(plane, row.pattern.curves[plane],
                         {.longAntenna = isLongAntenna(row.length)});
        zoom_->toggleOnClick(*graph);
        addToolTip({graph}, ZoomView::saveToolTip);
        graphs_.push_back(graph);
    }

    // The hidden copy takes the letter's place in a monochrome print.
    const Place place{30, row.top + 1020, 420, 420};
    const Picture letter = artwork(row.letter);
    // The letter is captured by value, because the box is painted after this function has
    // returned.
    const auto onWhite = [letter](QPainter& painter, const QRectF& box) {
        painter.fillRect(box, Qt::white);
        letter(painter, box);
    };
    new PictureBox(panel, row.letterBox, place, letter);
    (new PictureBox(panel, row.printLetterBox, place, onWhite))->hide();
}

void ArrayGraphicsWindow::addPixelsFrame()
{
    auto* frame = new PixelsFrame(surface(), {10425, 240}, {});
    hideOnClick(zoom_, frame->options());
    addToolTip({frame}, PixelsFrame::toolTip);
    // The callback goes through graphs_ whenever it runs, so one choice of width reaches all the
    // graphs. The rows must have been added by then.
    frame->start(2, [this](int pixels) {
        for (PolarGraph* graph : graphs_)
            graph->setLineWidth(pixels);
    });
}

void ArrayGraphicsWindow::addSceneButton(const QString& name, int top, const QString& caption,
                                         const ArrayPattern& pattern)
{
    // The button is looked up by name at the click, since it doesn't exist yet when the lambda is
    // made. The pattern is held by reference, so it must outlive the button, as a member of
    // result_ does and a temporary would not.
    addButton(surface(), name, {buttonColumn, top, 900, 375}, caption,
              [this, name, &pattern] { save3d(pattern, *findChild<QPushButton*>(name)); });
}

void ArrayGraphicsWindow::addNavigation()
{
    auto* back = addButton(surface(), "Command1", {buttonColumn, 3000, 900, 375}, "Back", [this] {
        close();
        app_.windows.show(FormCode::ArrayData).centerForm(); // its activation restores it
    });
    auto* help = addButton(surface(), "Command2", {buttonColumn, 3480, 900, 375}, "Help",
                           [this] { app_.windows.open(FormCode::ArrayGraphicsHelp); });
    auto* maxima =
        addButton(surface(), "Command4", {10320, 6840, 1470, 615}, "Max-Zero of Array Factor",
                  [this] { app_.windows.openResults(FormCode::ArrayMaxima, *this); });
    back->setFocus();
    hideOnClick(zoom_, {back, help, maxima});
    addToolTip({maxima}, "Main Max, Zero of AF - Max Values of Normalization.");
}

void ArrayGraphicsWindow::addDirectivityFrame()
{
    auto* frame = new Frame(surface(), "Frame1", {10320, 4080, 1470, 2535}, "Directivity");
    int top = 300;
    // Each call places one figure and moves top on by 540, through 300, 840, 1380 and 1920. The
    // order of the calls is therefore the order on the screen, and the rules at 810 and 1350 fall
    // between the first three.
    const auto addFigure = [&](const char* picture, const char* subscript, const char* label,
                               const QString& text) {
        auto* symbol =
            new PictureBox(frame, picture, {30, top, 570, 480}, subscriptSymbol("D", subscript));
        addLabel(frame, label, {630, top + 90, 810, 300}, text, sansFont(12, QFont::Bold))
            ->setAlignment(Qt::AlignCenter);
        top += 540;
        return symbol;
    };

    const double dValue = result_.total.directivity;
    auto* ofFactor =
        addFigure("Picture10", "A", "Label4", formatted(result_.factor.directivity, "#.#0"));
    auto* ofGenerator =
        addFigure("Picture9", "G", "Label3", formatted(result_.generator.directivity, "#.#0"));
    auto* ofTotal = addFigure("Picture11", "", "Label5", formatted(dValue, "#.#0"));
    // The total directivity again, in decibels. A logarithm needs a positive argument, so the
    // figure stays blank for zero or less.
    addFigure("Picture12", "dBd", "Label13",
              dValue > 0 ? formatted(toDbd(dValue), "0.00;-0.#0") : QString());

    addLine(frame, "Line7", {615, 300, 0, 2130});
    addLine(frame, "Line8", {90, 810, 1290, 0});
    addLine(frame, "Line9", {90, 1350, 1290, 0});
    addToolTip({ofFactor}, "Directivity of AF : Antenna's Theory Relation.");
    addToolTip({ofGenerator, ofTotal}, "Numerical Double Integration with step 1 Degree.");
}

void ArrayGraphicsWindow::save3d(const ArrayPattern& pattern, QPushButton& button)
{
    // The address tells which pattern this is, so the other two are exported however many zeros
    // there are. Ten sources 2 wavelengths apart and in phase are already too many: m runs from
    // -20 to 20, and 41 values less 5 main maxima leave 36 zeros.
    if (&pattern == &result_.total && result_.afZeros.size() > mostZerosInScene) {
        showMessage(this, QMessageBox::Critical, "Impossible 3D Representation!!",
                    "Impossible\n \nDue to ANY 800x600\n \nDisplay Finite Capabilities!!");
        return;
    }
    // Comes before the file dialog and before the button is disabled, so the user can try again
    // later.
    if (!handoff_.checkReady())
        return;

    const auto path =
        askSaveName(this, app_.state.workDir, ".wrl", Extension::Added, pageExtension);
    button.setEnabled(false); // each button works once, even if it is cancelled or fails
    if (!path)
        return;
    app_.state.workPath = folderOf(*path);
    // computeArray() has already normalised this grid, so the scene shows the shape of the pattern
    // and not its strength.
    handoff_.run({.scene = patternScene(pattern.grid),
                  .path = *path,
                  .jpegName = "lua.jpg",
                  .links = Links::Follow});
}

} // namespace lumeno
