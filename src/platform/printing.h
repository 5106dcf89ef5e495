#pragma once

class QPrinter;
class QWidget;

namespace lumeno {

/// Shows the printer dialog, with the page turned to suit `content`. Returns false on Cancel.
bool askPrinter(QPrinter& printer, QWidget& content);

/// Prints a widget as it looks, fitted to one page with its proportions kept. Throws a Failure.
void printWindow(QPrinter& printer, QWidget& content);

} // namespace lumeno
