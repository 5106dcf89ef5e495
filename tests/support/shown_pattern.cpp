#include "support/shown_pattern.h"

#include "planegraph/polar_graph.h"
#include "support/textbook.h"
#include "support/window_test.h"

#include <QLabel>
#include <QPainter>

namespace lumeno::test {
namespace {

/// The direction that a graph draws that many degrees counter-clockwise from the right.
Vec3 onGraph(Plane plane, double degrees)
{
    const double angle = toRadians(plane == Plane::XOY ? degrees - 225 : degrees);
    if (plane == Plane::XOY)
        return {std::cos(angle), std::sin(angle), 0};
    return plane == Plane::YOZ ? Vec3{0, std::cos(angle), std::sin(angle)}
                               : Vec3{-std::cos(angle), 0, std::sin(angle)};
}

/// A picture of a graph, seen as its reader sees it: the rim of full scale is the first thing met
/// on a way in from the edge that passes no label.
struct GraphPicture {
    explicit GraphPicture(const QImage& image)
        : picture(image.convertToFormat(QImage::Format_RGB32))
    {
        rim = 0.48 * picture.width();
        while (rim > 0 && qGray(picture.pixel(at(25, rim))) > 230)
            --rim;
    }

    QPoint at(double degrees, double radius) const
    {
        return QPoint(int(picture.width() / 2.0 + radius * std::cos(toRadians(degrees))),
                      int(picture.height() / 2.0 - radius * std::sin(toRadians(degrees))));
    }

    /// Whether a pixel near a point holds at least half of that colour.
    bool hasNear(QPoint point, QColor colour) const
    {
        const int reach = 1 + picture.width() / 100;
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                if (picture.valid(point + QPoint(x, y)) &&
                    shareOf(colour, picture.pixelColor(point + QPoint(x, y))) >= 0.5)
                    return true;
            }
        }
        return false;
    }

    /// Which of the axes' names is written beyond the rim in that direction, or "" if none is.
    /// Each is compared, at the size of what is written there, with the name written afresh.
    QString labelAt(double degrees) const
    {
        const double margin = picture.width() / 2.0 - rim;
        const QPointF centre = at(degrees, rim + 0.45 * margin);
        QRect bounds;
        for (int x = int(centre.x() - margin); x <= int(centre.x() + margin); ++x) {
            for (int y = int(centre.y() - margin); y <= int(centre.y() + margin); ++y) {
                const QPointF offset = QPointF(x, y) - at(0, 0);
                if (isText(QPoint(x, y)) &&
                    std::hypot(x - centre.x(), y - centre.y()) < 0.7 * margin &&
                    std::hypot(offset.x(), offset.y()) > rim + 0.1 * margin)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        if (bounds.width() < 3 || bounds.height() < 3)
            return "";

        QString best;
        double bestDifference = INFINITY;
        for (const QString name : {"+x", "+y", "+z"}) {
            const QImage written = writtenAfresh(name, bounds.size());
            double difference = 0;
            for (int x = 0; x < bounds.width(); ++x) {
                for (int y = 0; y < bounds.height(); ++y)
                    difference += std::abs(qGray(written.pixel(x, y)) -
                                           qGray(picture.pixel(bounds.topLeft() + QPoint(x, y))));
            }
            if (difference < bestDifference)
                std::tie(best, bestDifference) = std::tuple(name, difference);
        }
        return best;
    }

    QImage picture;
    double rim;

private:
    /// Dark and grey, as only the black labels are between the rim and the frame.
    bool isText(QPoint point) const
    {
        const int frame = std::max(3, picture.width() / 100);
        if (!picture.rect().adjusted(frame, frame, -frame, -frame).contains(point))
            return false;
        const QColor colour = picture.pixelColor(point);
        return colour.lightness() < 140 && colour.hsvSaturation() < 60;
    }

    /// The name in the labels' font, at the size at which its ink best fills that box.
    static QImage writtenAfresh(const QString& name, QSize size)
    {
        QImage best;
        for (int pixels = 6; pixels < 80; ++pixels) {
            QImage written(4 * pixels, 2 * pixels, QImage::Format_RGB32);
            written.fill(Qt::white);
            QPainter painter(&written);
            QFont font("Liberation Sans");
            font.setPixelSize(pixels);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(written.rect(), Qt::AlignCenter, name);
            painter.end();

            QRect ink;
            for (int x = 0; x < written.width(); ++x) {
                for (int y = 0; y < written.height(); ++y) {
                    if (qGray(written.pixel(x, y)) < 128)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            if (ink.height() > size.height() + 1)
                break;
            best = written.copy(ink);
        }
        return best.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
};

Vec3 pointIn(const QString& line)
{
    const QStringList words = line.simplified().remove(',').split(' ');
    return {words.value(0).toDouble(), words.value(1).toDouble(), words.value(2).toDouble()};
}

} // namespace

Vec3 inTable(Plane plane, double degrees)
{
    if (plane == Plane::XOY)
        return directionAt(pi / 2, toRadians(degrees));
    return directionAt(toRadians(degrees), plane == Plane::YOZ ? pi / 2 : 0);
}

double fullScale(const Pattern& pattern, int points)
{
    double peak = 0;
    for (const Plane plane : mainPlanes) {
        for (int k = 0; k < points; ++k)
            peak = std::max(peak, pattern(inTable(plane, 360.0 * k / points)));
    }
    return peak;
}

void expectPlaneNames(Driver& ui, const QString& form, const PerPlane<const char*>& names)
{
    // Where a window names its planes, each name stands above the middle of its own graph.
    const ChildWindow& window = ui.window(form);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        for (const Plane plane : mainPlanes) {
            if (label->text() != planeName(plane) || !label->isVisible())
                continue;
            const QWidget& graph = ui.get(form + '.' + names[plane]);
            const QRect place(graph.mapTo(&window, QPoint()), graph.size());
            const QRect name(label->mapTo(&window, QPoint()), label->size());
            EXPECT_NEAR(name.center().x(), place.center().x(), 2) << planeName(plane);
            EXPECT_LE(name.bottom(), place.top()) << planeName(plane);
        }
    }
}

void expectGraphs(Driver& ui, const QString& form, const Pattern& pattern,
                  const PerPlane<const char*>& names)
{
    for (const Plane plane : mainPlanes) {
        const QString name = form + '.' + names[plane];
        const auto& graph = ui.shown<PolarGraph>(name);
        const Curve& curve = graph.plot().curve;
        const int points = int(curve.size());
        ASSERT_GE(points, 360) << qPrintable(name);

        const double peak = fullScale(pattern, points);
        for (int k = 1; k < points - 1; ++k) { // the two ends are smoothed into each other
            const int early = form == "Form1" && k < 90; // it draws that quarter a degree early
            const Vec3 direction = onGraph(plane, 360.0 * (k + early) / points);
            ASSERT_NEAR(curve[k], pattern(direction) / peak, 1e-5) << qPrintable(name) << ' ' << k;
        }

        // As the screen shows it, with any names of the axes that stand beside it, and enlarged
        // so that a letter is as clear as it is to the eye.
        SCOPED_TRACE(qPrintable(name));
        constexpr int enlarged = 4;
        QImage screen(graph.size() * enlarged, QImage::Format_RGB32);
        QPainter painter(&screen);
        painter.scale(enlarged, enlarged);
        graph.parentWidget()->render(&painter, {}, QRegion(graph.geometry()));
        painter.end();
        expectPicture(screen, plane, pattern);
    }
    expectPlaneNames(ui, form, names);
}

void expectTable(Driver& ui, const QString& form, const Pattern& pattern)
{
    const double peak = fullScale(pattern, 360);
    for (int column = 1; const Plane plane : mainPlanes) {
        ui.click(form + ".Option" + QString::number(column));
        const QStringList cells = ui.column(form + ".MSFlexGrid1", column++);
        EXPECT_EQ(cells.front(), QStringList({"xOy", "yOz", "zOx"})[int(plane)]);
        for (int degrees = 0; degrees <= 360; ++degrees) {
            ASSERT_NEAR(cells[1 + degrees].toDouble(), pattern(inTable(plane, degrees)) / peak,
                        0.00051)
                << qPrintable(cells.front()) << " at " << degrees;
        }
    }
}

double shareOf(QColor colour, QColor pixel)
{
    // Over white, a pixel's ink is its share of the colour's ink: 255 less each channel.
    const Vec3 ink{255.0 - colour.red(), 255.0 - colour.green(), 255.0 - colour.blue()};
    const Vec3 seen{255.0 - pixel.red(), 255.0 - pixel.green(), 255.0 - pixel.blue()};
    const double share = dot(seen, ink) / dot(ink, ink);
    constexpr double unlike = 45; // more than a blend with the grey of the grid
    return norm(seen - ink * share) < unlike ? share : -1;
}

Look planeLook(Plane plane)
{
    using namespace palette;
    switch (plane) {
    case Plane::XOY:
        return {lightRed, {{{315, lightBlue, "+y"}, {225, green, "+x"}}}};
    case Plane::YOZ:
        return {lightBlue, {{{0, lightRed, "+y"}, {90, green, "+z"}}}};
    case Plane::ZOX:
        break;
    }
    return {lightBlue, {{{180, green, "+x"}, {90, lightRed, "+z"}}}};
}

Look zeroLineLook(Plane plane)
{
    Look look = planeLook(plane);
    if (plane != Plane::XOY) {
        look.curve = palette::lightMagenta;
        look.axes[1].colour = QColor(); // its zero line runs over the z axis
    }
    return look;
}

void expectPicture(const QImage& image, Plane plane, const Pattern& pattern, const Look& look)
{
    ASSERT_GE(image.width(), 150);
    const GraphPicture picture(image);
    ASSERT_GT(picture.rim, 0.35 * image.width());

    const double peak = fullScale(pattern, 1200);
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const double value = pattern(onGraph(plane, degrees)) / peak;
        ASSERT_TRUE(picture.hasNear(picture.at(degrees, picture.rim * value), look.curve))
            << planeName(plane) << " at " << degrees;
    }

    // Where the curve crosses an axis, it hides it.
    for (const AxisRay& axis : look.axes) {
        EXPECT_EQ(picture.labelAt(axis.degrees), axis.name) << planeName(plane);
        if (!axis.colour.isValid())
            continue;
        int seen = 0;
        for (double fraction = 0.25; fraction < 1; fraction += 0.1)
            seen += picture.hasNear(picture.at(axis.degrees, fraction * picture.rim), axis.colour);
        EXPECT_GE(seen, 5) << planeName(plane) << ' ' << qPrintable(axis.name);
    }
}

void expectZoomViews(Driver& ui, const QString& form, const QString& view, const Pattern& pattern,
                     const PerPlane<const char*>& names, Look (*look)(Plane))
{
    for (const Plane plane : mainPlanes) {
        ui.click(form + '.' + names[plane]);
        expectPicture(ui.shown(form + '.' + view).grab().toImage(), plane, pattern, look(plane));
        ui.click(form + '.' + view, Qt::RightButton);
    }
}

void expectScenes(const QString& vrmlPath, const QString& viewerPath, const Pattern& pattern)
{
    const QStringList vrml = runTool("zcat", {vrmlPath}).output.split("\r\n").mid(144, 37 * 73);
    const QStringList polygons = QString(readFile(viewerPath)).split("polygon\r\n").mid(31);
    ASSERT_EQ(vrml.size(), 37 * 73);
    ASSERT_EQ(polygons.size(), 36 * 72);

    const double peak = beamOf(pattern, 5).field;
    for (int row = 0; row < 37; ++row) {
        for (int column = 0; column < 73; ++column) {
            const Vec3 direction = directionAt(toRadians(5 * row), toRadians(5 * column));
            const Vec3 point = pointIn(vrml[row * 73 + column]);
            ASSERT_LT(norm(point - direction * (pattern(direction) / peak)), 1e-3)
                << row << ' ' << column;
            if (row < 36 && column < 72) {
                ASSERT_EQ(pointIn(polygons[row * 72 + column]), point);
            }
        }
    }
}

} // namespace lumeno::test
