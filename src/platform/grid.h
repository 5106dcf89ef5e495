#pragma once

#include "platform/picture.h"
#include "platform/twips.h"

#include <QTableWidget>

namespace lumeno {

/// A read-only table of centred texts. Its heads are ordinary cells in its first, fixed, rows and
/// columns; fixed rows stay in view while the rest scrolls.
class Grid : public QTableWidget {
public:
    struct Shape {
        int rows;
        int columns;
        int fixedRows = 1;
        int fixedColumns = 0;
        int columnWidth = 1000; ///< in twips
    };

    Grid(QWidget* parent, const QString& name, Place place, Shape shape);

    void setText(int row, int column, const QString& text);
    void setHeading(int row, int column, const QString& text);
    void setCellPicture(int row, int column, const Picture& picture);

    /// Shows a cell and its right-hand neighbour, which hold the same text, as one.
    void mergePair(int row, int column);

    /// Widens columns whose text needs it and sizes the grid to its cells. Past `maxHeight`, in
    /// twips, the grid scrolls.
    void fitToCells(int maxHeight = 15000);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QTableWidgetItem& cell(int row, int column);
    int fixedHeight() const;

    Shape shape_;
};

} // namespace lumeno
