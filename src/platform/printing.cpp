#include "platform/printing.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QBuffer>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace lumeno {
namespace {

/// In dots per inch. The page is vector art; this only sets how fine its finest lines are.
constexpr int resolution = 300;

/// Leaves out the empty part of a window that is much larger than its controls, as a maximised one.
QRect printedArea(const QWidget& content)
{
    constexpr int margin = 120;
    const QPoint corner = content.childrenRect().bottomRight() + QPoint(margin, margin);
    return content.rect() & QRect(QPoint(), corner);
}

bool paintPage(QPagedPaintDevice& page, QWidget& content)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;

    const QRect area = printedArea(content);
    const double scale =
        std::min(double(page.width()) / area.width(), double(page.height()) / area.height());
    painter.translate((page.width() - scale * area.width()) / 2, 0);
    painter.scale(scale, scale);
    content.render(&painter, {}, area);
    return painter.end();
}

/// The printer would write straight into the file, and take no notice of a full disk.
void printToFile(const QPrinter& printer, QWidget& content)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setResolution(resolution);
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    writer.setCreator("Lumeno");
    if (!paintPage(writer, content))
        throw Failure("print to", printer.outputFileName(), "The page could not be drawn.");
    writeFile(printer.outputFileName(), document.data(), Links::Follow);
}

/// Why the print server did not take the job that was just sent, if it did not. Qt hands jobs to
/// the CUPS library but ignores its answer. Where that library is missing there is none to ask.
std::optional<QString> queueRefusal()
{
    constexpr int firstErrorStatus = 0x0400; // of the Internet Printing Protocol
    QLibrary cups("cups", 2);
    const auto status = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto reason = reinterpret_cast<const char* (*)()>(cups.resolve("cupsLastErrorString"));
    if (!status || !reason || status() < firstErrorStatus)
        return std::nullopt;
    return QString::fromUtf8(reason());
}

void printOnPaper(QPrinter& printer, QWidget& content)
{
    if (!paintPage(printer, content) || printer.printerState() == QPrinter::Error)
        throw Failure("print on", printer.printerName(), "The printer did not take the page.");
    if (const std::optional<QString> reason = queueRefusal())
        throw Failure("print on", printer.printerName(), *reason);
}

} // namespace

bool askPrinter(QPrinter& printer, QWidget& content)
{
    printer.setDocName("Lumeno");
    printer.setResolution(resolution);
    printer.setPageOrientation(content.width() > content.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    printer.setPageMargins({12, 12, 12, 12}, QPageLayout::Millimeter);

    QPrintDialog dialog(&printer, content.window());
    dialog.setObjectName("CMDialog1");
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void printWindow(QPrinter& printer, QWidget& content)
{
    if (!printer.outputFileName().isEmpty())
        printToFile(printer, content);
    else
        printOnPaper(printer, content);
}

} // namespace lumeno
