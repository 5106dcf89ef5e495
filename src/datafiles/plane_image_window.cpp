/*
 * Shows the three plane curves of one pattern file as a single picture with two captions, which
 * the user can drag into another program. The constructor reads everything from
 * app.state.planeImage, so that must be filled before the window is built. The tables pass through
 * tableCurves to the panel, and the caption bytes through decoded to the labels.
 */
#include "datafiles/plane_image_window.h"

#include "datafiles/pattern_files.h"
#include "planegraph/three_plane_panel.h"
#include "platform/look.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringDecoder>

namespace lumeno {
namespace {

/// UTF-8 where the bytes are that, and Latin-1 otherwise.
QString decoded(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // Latin-1 has a character for every byte, so the fallback cannot fail in its turn.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

/// Lets the user drag the panel's picture into another program.
void makeDraggable(ThreePlanePanel* panel)
{
    // The graphs lie on top of the panel and would otherwise receive the mouse events that the
    // handler below waits for.
    for (QWidget* graph : panel->graphs())
        graph->setAttribute(Qt::WA_TransparentForMouseEvents);

    onEvent(panel, QEvent::MouseMove, [panel](QEvent& event) {
        if (!static_cast<QMouseEvent&>(event).buttons().testFlag(Qt::LeftButton))
            return false;
        const QPixmap picture = panel->grab();
        auto* data = new QMimeData;
        data->setImageData(picture.toImage());
        // The target receives the full-size image, while the copy 200 pixels wide only follows the
        // pointer. The drag takes ownership of the data, and Qt deletes the drag.
        auto* drag = new QDrag(panel);
        drag->setMimeData(data);
        drag->setPixmap(picture.scaledToWidth(200, Qt::SmoothTransformation));
        drag->exec(Qt::CopyAction);
        return true;
    });
}

} // namespace

PlaneImageWindow::PlaneImageWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form16", "3 Main Planes : Image", Border::None)
{
    const PlaneImage& image = app.state.planeImage;
    setSize(8835, 4275);
    setBackdrop(artwork("image_mount"));

    auto* panel = new ThreePlanePanel(surface(), {23, 640}, ThreePlanePanel::Size::Compact);
    panel->setLineWidth(image.pixels);
    panel->plot(tableCurves(image.tables, false));
    makeDraggable(panel);

    const auto addCaption = [this](const QString& name, Place place, const QString& text,
                                   double points) {
        QLabel* label = addLabel(surface(), name, place, text, serifFont(points, QFont::Bold));
        label->setAutoFillBackground(false);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        setTextColour(label, midGrey);
    };
    // Padded or cut to exactly six characters, so "ABCDEFGH" shows as "ABCDEF". Decoding comes
    // first, so that a two-byte UTF-8 letter counts once and is not split.
    addCaption("Label1", {120, 167, 8595, 330}, decoded(image.antId).leftJustified(6, ' ', true),
               12);
    addCaption("Label2", {120, 3660, 8595, 510}, decoded(image.anTitle), 9.75);

    if (ChildWindow* dataWindow = app.windows.find(FormCode::DataFiles))
        dataWindow->showMinimized();
}

} // namespace lumeno
