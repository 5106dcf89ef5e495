#include "support/shown_pattern.h"

#include "planegraph/polar_graph.h"
#include "support/textbook.h"
#include "support/window_test.h"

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

void expectGraphs(Driver& ui, const QString& form, const Pattern& pattern,
                  const PerPlane<const char*>& names)
{
    for (const Plane plane : mainPlanes) {
        const QString name = form + '.' + names[plane];
        const Curve& curve = ui.shown<PolarGraph>(name).plot().curve;
        const int points = int(curve.size());
        ASSERT_GE(points, 360) << qPrintable(name);

        const double peak = fullScale(pattern, points);
        for (int k = 1; k < points - 1; ++k) { // the two ends are smoothed into each other
            const int early = form == "Form1" && k < 90; // it draws that quarter a degree early
            const Vec3 direction = onGraph(plane, 360.0 * (k + early) / points);
            ASSERT_NEAR(curve[k], pattern(direction) / peak, 1e-5) << qPrintable(name) << ' ' << k;
        }
    }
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

void expectPicture(const QImage& picture, Plane plane, const Pattern& pattern)
{
    ASSERT_GE(picture.width(), 300);
    const auto pixelAt = [&](double degrees, double radius) {
        return QPoint(int(picture.width() / 2.0 + radius * std::cos(toRadians(degrees))),
                      int(picture.height() / 2.0 - radius * std::sin(toRadians(degrees))));
    };

    // Full scale is the rim: the first thing met on a way in that passes no label.
    double rim = 0.48 * picture.width();
    while (rim > 0 && qGray(picture.pixel(pixelAt(25, rim))) > 230)
        --rim;
    ASSERT_GT(rim, 0.35 * picture.width());

    const int reach = 1 + picture.width() / 100;
    const auto isColouredNear = [&](QPoint point) {
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                if (picture.pixelColor(point + QPoint(x, y)).hsvSaturation() > 80)
                    return true;
            }
        }
        return false;
    };
    const double peak = fullScale(pattern, 1200);
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const double value = pattern(onGraph(plane, degrees)) / peak;
        ASSERT_TRUE(isColouredNear(pixelAt(degrees, rim * value)))
            << planeName(plane) << " at " << degrees;
    }
}

void expectZoomViews(Driver& ui, const QString& form, const QString& view, const Pattern& pattern,
                     const PerPlane<const char*>& names)
{
    for (const Plane plane : mainPlanes) {
        ui.click(form + '.' + names[plane]);
        expectPicture(ui.shown(form + '.' + view).grab().toImage(), plane, pattern);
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
