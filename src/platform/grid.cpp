/*
 * Shows a table whose first rows stay put while the rest scrolls beneath them. The constructor
 * sets the pitch and shades the fixed cells; texts, headings and pictures then go in through
 * cell(), which creates items on demand. fitToCells measures what the cells hold at that moment,
 * so it belongs after the filling. Scrolling really moves the fixed rows too: scrollContentsBy
 * asks for a full repaint, paintEvent draws those rows again at the top, and scrollTo keeps its
 * target from ending up behind them.
 */
#include "platform/grid.h"

#include "platform/controls.h"
#include "platform/look.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace lumeno {
namespace {

// 288 twips / 15 = 19.2, which rounds to 19 pixels. It is both the default row height and the
// scroll step.
constexpr int rowPitch = toPixels(288);
constexpr int textPadding = 6;
constexpr int pictureRole = Qt::UserRole;

/// Draws a cell's picture, and makes a text that is too long smaller rather than cut off.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // As a decoration the picture would be a pixmap at the screen's resolution, even on paper.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // A cell without a picture yields an empty function here, which tests as false. The base
        // class has already painted the background and selection, so the picture lies on top of
        // them.
        if (const auto picture = index.data(pictureRole).value<Picture>()) {
            // Pictures change the pen, font and render hints, which would otherwise carry over
            // into the next cell.
            painter->save();
            picture(*painter, option.rect);
            painter->restore();
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        constexpr int smallestFont = 8;
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
        // The font loses a pixel at a time until the text fits or the font is 8 pixels high. The
        // grid's 13 pixel font can thus shrink five times. A font sized in points reports -1 and
        // is left alone.
        while (option->font.pixelSize() > smallestFont &&
               QFontMetrics(option->font).horizontalAdvance(option->text) + textPadding >
                   option->rect.width())
            option->font.setPixelSize(option->font.pixelSize() - 1);
    }
};

} // namespace

Grid::Grid(QWidget* parent, const QString& name, Place place, Shape shape)
    : QTableWidget(shape.rows, shape.columns, parent), shape_(shape)
{
    placeControl(this, name, place);
    setFont(sansFont(10));
    // The view does not take ownership of a delegate, so the grid is made its parent.
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(rowPitch);

    // Hidden headers still decide the sizes of rows and columns. The minimum is lowered first
    // because the style's own could be larger than the row pitch.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setDefaultSectionSize(toPixels(shape.columnWidth));
    verticalHeader()->setDefaultSectionSize(rowPitch);

    for (int row = 0; row < shape.rows; ++row) {
        // With one fixed row, one fixed column and four columns, row 0 gets four shaded cells and
        // each later row gets one.
        const int fixedCells = row < shape.fixedRows ? shape.columns : shape.fixedColumns;
        for (int column = 0; column < fixedCells; ++column)
            cell(row, column).setBackground(palette().button());
    }
}

void Grid::setText(int row, int column, const QString& text)
{
    cell(row, column).setText(text);
}

void Grid::setHeading(int row, int column, const QString& text)
{
    cell(row, column).setFont(sansFont(10, QFont::Bold));
    setText(row, column, text);
}

void Grid::setCellPicture(int row, int column, const Picture& picture)
{
    // The whole row grows to 24 pixels (360 / 15), so this must come before fitToCells adds up the
    // row heights.
    cell(row, column).setData(pictureRole, QVariant::fromValue(picture));
    setRowHeight(row, toPixels(360));
}

void Grid::mergePair(int row, int column)
{
    setSpan(row, column, 1, 2);
}

void Grid::fitToCells(int maxHeight)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QTableWidgetItem* content = item(row, column);
            // A merged text has two columns to spread over, so its length must not widen one of
            // them.
            if (!content || columnSpan(row, column) > 1)
                continue;
            // An item without its own font reports the application's. After applyLook that is 9.75
            // points, which makes 13 pixels just as the grid's 10 points do, so the measure holds
            // for plain cells too.
            const int needed = QFontMetrics(content->font()).horizontalAdvance(content->text());
            // Columns only ever grow here. The extra 2 leaves room for the grid line: a text of 80
            // pixels gets a column of 88, and the delegate, which needs 86, does not shrink it.
            setColumnWidth(column, std::max(columnWidth(column), needed + textPadding + 2));
        }
    }

    QSize size(horizontalHeader()->length() + 2 * frameWidth(),
               verticalHeader()->length() + 2 * frameWidth());
    // The default of 15000 twips allows 1000 pixels. Beyond that the height is capped and the
    // width grows by the scroll bar, which would otherwise take its room from the last column.
    const bool scrolls = size.height() > toPixels(maxHeight);
    if (scrolls)
        size = {size.width() + verticalScrollBar()->sizeHint().width(), toPixels(maxHeight)};
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    resize(size);
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    // The base class counts the strip under the fixed rows as visible. If that strip is 19 pixels
    // high and the target's top is at 5, scrolling back by 14 puts it just below. For a fixed row
    // the bar simply stops at its minimum.
    const int covered = fixedHeight() - visualRect(index).top();
    if (index.isValid() && covered > 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - covered);
}

void Grid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (verticalOffset() == 0)
        return;

    // Draw the fixed rows again, over the rows that have scrolled under them.
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Cell rectangles leave out the grid lines, so this fill shows between the cells as their
    // lines. It also hides the scrolled rows.
    painter.fillRect(0, 0, horizontalHeader()->length(), fixedHeight(), palette().mid());
    for (int row = 0; row < shape_.fixedRows; ++row) {
        // Stepping by the span draws a merged pair once, across both columns.
        for (int column = 0; column < columnCount(); column += columnSpan(row, column)) {
            const QModelIndex index = model()->index(row, column);
            // At an offset of 38, row 0 has its top at -38; adding the offset brings it back to 0.
            option.rect = visualRect(index).translated(0, verticalOffset());
            itemDelegate()->paint(&painter, option, index);
        }
    }
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    viewport()->update(); // the fixed rows must not move with the pixels
}

QTableWidgetItem& Grid::cell(int row, int column)
{
    // The table owns the item. The row and column must lie within the shape, since the result is
    // dereferenced.
    if (!item(row, column))
        setItem(row, column, new QTableWidgetItem);
    return *item(row, column);
}

int Grid::fixedHeight() const
{
    return verticalHeader()->sectionPosition(shape_.fixedRows);
}

} // namespace lumeno
