#include "shortdipoles/field_peak.h"

#include <algorithm>
#include <map>
#include <optional>

namespace lumeno {
namespace {

constexpr int columns = 360;

/// Intensities that differ by less than this fraction are the same maximum.
constexpr double sameMaximum = 1e-10;

/// The top of a grid maximum's paraboloid lies this close to the hill's true top, or closer,
/// wherever the grid is fine enough for the mean.
constexpr double closeToTheBest = 0.9;

Vec3 directionOf(double theta, double phi)
{
    return directionAt(toRadians(theta), toRadians(phi));
}

/// A grid direction. Each pole is one direction, at φ 0.
struct Node {
    int theta = 0;
    int phi = 0;

    friend bool operator==(Node, Node) = default;

    /// The order in which equal peaks are taken.
    int rank() const { return theta == 0 ? 0 : theta == 180 ? 1 : 2 + (theta - 1) * columns + phi; }
    friend bool operator<(Node a, Node b) { return a.rank() < b.rank(); }
    Vec3 direction() const { return directionOf(theta, phi); }
};

Node nodeAt(int theta, int phi)
{
    return theta % 180 == 0 ? Node{theta, 0} : Node{theta, (phi + columns) % columns};
}

/// Each grid direction once, in the order of their rank: the poles, then the rows from the top.
template <class Visit>
void forEachNode(Visit visit)
{
    visit(Node{0, 0});
    visit(Node{180, 0});
    for (int theta = 1; theta < 180; ++theta) {
        for (int phi = 0; phi < columns; ++phi)
            visit(Node{theta, phi});
    }
}

class Grid {
public:
    explicit Grid(const DegreeGrid& values) : values_(values) {}

    double operator()(Node n) const { return values_[n.theta][n.phi]; }

    /// Whether no neighbour is higher, nor as high and before it.
    bool isMaximum(Node n) const
    {
        const double value = (*this)(n);
        bool highest = true;
        forNeighbours(n, [&](Node m) {
            const double other = (*this)(m);
            highest = highest && other <= value * (1 + sameMaximum) &&
                      (other < value * (1 - sameMaximum) || n < m);
        });
        return highest;
    }

private:
    template <class Visit>
    static void forNeighbours(Node n, Visit visit)
    {
        if (n.theta % 180 == 0) {
            const int ring = n.theta == 0 ? 1 : 179;
            for (int phi = 0; phi < columns; ++phi)
                visit(Node{ring, phi});
            return;
        }
        for (const int dt : {-1, 0, 1}) {
            for (const int dp : {-1, 0, 1}) {
                if (dt != 0 || dp != 0)
                    visit(nodeAt(n.theta + dt, n.phi + dp));
            }
        }
    }

    const DegreeGrid& values_;
};

/// How low a lobe can fall at an angle from its peak, as a fraction of the peak.
double leastFraction(double bandwidth, double angle)
{
    const double turn = bandwidth * angle;
    return turn < pi / 2 ? std::pow(std::cos(turn), 2) : 0;
}

/// The grid maxima that may hide a peak above the level, highest first. Of equal neighbours only
/// the first counts, so that a ring of equal values is one maximum.
///
/// Were the peak anywhere, the grid direction nearest to it would show at least the least fraction
/// of it, and so would the grid maximum that the ascent from there ends at.
std::vector<Node> maximaThatMayHide(const Grid& u, double level, double bandwidth)
{
    const double fraction = leastFraction(bandwidth, toRadians(std::sqrt(0.5)));
    std::vector<Node> maxima;
    forEachNode([&](Node n) {
        if (u(n) >= level * fraction && u.isMaximum(n))
            maxima.push_back(n);
    });
    std::ranges::stable_sort(maxima, std::greater{}, u);
    return maxima;
}

/// A direction where the intensity is known.
struct Sample {
    Vec3 direction;
    double intensity = 0;
};

/// The top of the paraboloid through the grid values around a grid direction off the poles, as
/// an offset in degrees of θ and φ; none where the values are not those of a hill.
std::optional<std::pair<double, double>> topOfGridHill(const Grid& u, Node n)
{
    if (n.theta % 180 == 0)
        return std::nullopt;
    const auto at = [&](int dt, int dp) { return u(nodeAt(n.theta + dt, n.phi + dp)); };
    const double centre = at(0, 0);
    const double gt = (at(1, 0) - at(-1, 0)) / 2;
    const double gp = (at(0, 1) - at(0, -1)) / 2;
    const double htt = at(1, 0) - 2 * centre + at(-1, 0);
    const double hpp = at(0, 1) - 2 * centre + at(0, -1);
    const double htp = (at(1, 1) - at(1, -1) - at(-1, 1) + at(-1, -1)) / 4;
    const double det = htt * hpp - htp * htp;
    if (htt >= 0 || det <= 0)
        return std::nullopt;
    const double dt = -(hpp * gt - htp * gp) / det;
    const double dp = -(htt * gp - htp * gt) / det;
    if (std::abs(dt) > 1 || std::abs(dp) > 1)
        return std::nullopt;
    return std::pair{dt, dp};
}

/// The top of a grid maximum's hill, as the paraboloid through the grid values puts it.
Sample topOfHill(const Grid& u, Node n, const Intensity& intensity)
{
    const Sample onGrid{n.direction(), u(n)};
    const auto top = topOfGridHill(u, n);
    if (!top)
        return onGrid;
    const Vec3 direction = directionOf(n.theta + top->first, n.phi + top->second);
    return std::max(onGrid, Sample{direction, intensity(direction)},
                    [](Sample a, Sample b) { return a.intensity < b.intensity; });
}

/// Newton's method on the intensity, in the plane that touches the sphere at the start.
Sample climb(const Intensity& intensity, Sample start, double bandwidth)
{
    const Vec3 centre = start.direction;
    const Vec3 across =
        unit(cross(std::abs(centre.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0}, centre));
    const Vec3 along = cross(centre, across);
    const auto at = [&](double x, double y) { return unit(centre + across * x + along * y); };

    double x = 0;
    double y = 0;
    double best = start.intensity;
    double step = std::min(toRadians(0.1), 0.1 / bandwidth);
    for (int round = 0; round < 16 && step > 1e-6; ++round) {
        const double xPlus = intensity(at(x + step, y));
        const double xMinus = intensity(at(x - step, y));
        const double yPlus = intensity(at(x, y + step));
        const double yMinus = intensity(at(x, y - step));
        const double both = intensity(at(x + step, y + step));
        const double h2 = step * step;
        const double gx = (xPlus - xMinus) / (2 * step);
        const double gy = (yPlus - yMinus) / (2 * step);
        const double hxx = (xPlus - 2 * best + xMinus) / h2;
        const double hyy = (yPlus - 2 * best + yMinus) / h2;
        const double hxy = (both - xPlus - yPlus + best) / h2;
        const double det = hxx * hyy - hxy * hxy;

        // The best of the samples, or the top of the paraboloid through them where it has one.
        double dx = 0;
        double dy = 0;
        double reached = best;
        for (const auto& [value, sx, sy] : {std::tuple{xPlus, step, 0.},
                                            {xMinus, -step, 0.},
                                            {yPlus, 0., step},
                                            {yMinus, 0., -step},
                                            {both, step, step}}) {
            if (value > reached)
                std::tie(reached, dx, dy) = std::tuple{value, sx, sy};
        }
        if (hxx < 0 && det > 0) {
            const double nx = -(hyy * gx - hxy * gy) / det;
            const double ny = -(hxx * gy - hxy * gx) / det;
            if (std::hypot(nx, ny) < 4 * step) {
                const double top = intensity(at(x + nx, y + ny));
                if (top > reached)
                    std::tie(reached, dx, dy) = std::tuple{top, nx, ny};
            }
        }
        if (reached <= best) {
            step /= 4;
            continue;
        }
        best = reached;
        x += dx;
        y += dy;
        const double moved = std::hypot(dx, dy);
        if (moved < 1e-6)
            break;
        step = std::min(step, moved);
    }
    return {at(x, y), best};
}

} // namespace

FieldPeak findPeak(const DegreeGrid& grid, const Intensity& intensity, double bandwidth)
{
    const Grid u(grid);
    Node first{};
    forEachNode([&](Node n) {
        if (u(n) > u(first) * (1 + sameMaximum))
            first = n;
    });

    // The highest grid maximum is climbed first, and then every other whose hill may hide more.
    std::map<Node, Sample> climbed{
        {first, climb(intensity, topOfHill(u, first, intensity), bandwidth)}};
    double best = climbed[first].intensity;
    for (const Node n : maximaThatMayHide(u, best, bandwidth)) {
        if (n == first)
            continue;
        const Sample top = topOfHill(u, n, intensity);
        if (top.intensity < best * closeToTheBest)
            continue;
        const Sample peak = climb(intensity, top, bandwidth);
        climbed.emplace(n, peak);
        best = std::max(best, peak.intensity);
    }

    // A peak no higher than the grid's is the grid's, where the grid has the first of equal ones.
    FieldPeak peak{u(first), double(first.theta), double(first.phi)};
    for (const auto& [n, found] : climbed) {
        if (found.intensity < best * (1 - sameMaximum) ||
            found.intensity <= peak.intensity * (1 + sameMaximum))
            continue;
        const Vec3 v = found.direction;
        peak.intensity = found.intensity;
        peak.theta = toDegrees(std::acos(std::clamp(v.z, -1.0, 1.0)));
        peak.phi =
            std::hypot(v.x, v.y) > 0 ? std::fmod(toDegrees(std::atan2(v.y, v.x)) + 360, 360) : 0;
        break;
    }
    return peak;
}

} // namespace lumeno
