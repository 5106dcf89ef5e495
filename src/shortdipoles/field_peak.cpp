#include "shortdipoles/field_peak.h"

#include <algorithm>
#include <optional>

namespace lumeno {
namespace {

constexpr int columns = 360;

/// Intensities that differ by less than this fraction are the same maximum.
constexpr double sameMaximum = 1e-10;

/// Intensities that differ by less than this fraction may differ by rounding alone. A climb ends
/// this close to its top, well within the same maximum.
constexpr double rounding = 1e-12;

/// A difference between intensities near a value, or none where rounding could have made it.
double real(double difference, double value)
{
    return std::abs(difference) > std::abs(value) * rounding ? difference : 0;
}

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

/// The top of the paraboloid through the grid values around a grid direction off the poles, as
/// an offset in degrees of θ and φ; none where the values are not those of a hill.
std::optional<std::pair<double, double>> topOfGridHill(const Grid& u, Node n)
{
    if (n.theta % 180 == 0)
        return std::nullopt;
    const auto at = [&](int dt, int dp) { return u(nodeAt(n.theta + dt, n.phi + dp)); };
    const double centre = at(0, 0);
    const double gt = real(at(1, 0) - at(-1, 0), centre) / 2;
    const double gp = real(at(0, 1) - at(0, -1), centre) / 2;
    const double htt = real(at(1, 0) - 2 * centre + at(-1, 0), centre);
    const double hpp = real(at(0, 1) - 2 * centre + at(0, -1), centre);
    const double htp = real(at(1, 1) - at(1, -1) - at(-1, 1) + at(-1, -1), centre) / 4;
    const double det = htt * hpp - htp * htp;
    if (htt >= 0 || det <= 0)
        return std::nullopt;
    const double dt = -(hpp * gt - htp * gp) / det;
    const double dp = -(htt * gp - htp * gt) / det;
    if (std::abs(dt) > 1 || std::abs(dp) > 1)
        return std::nullopt;
    return std::pair{dt, dp};
}

/// Whether the second is higher than the first by more than rounding.
bool rises(Sample from, Sample to)
{
    return to.intensity > from.intensity * (1 + rounding);
}

/// Where a grid maximum's climb starts: the top of the paraboloid through the grid values.
Sample topOfHill(const Grid& u, Node n, const Intensity& intensity)
{
    const Sample onGrid{n.direction(), u(n)};
    const auto top = topOfGridHill(u, n);
    if (!top)
        return onGrid;
    const Vec3 direction = directionOf(n.theta + top->first, n.phi + top->second);
    const Sample between{direction, intensity(direction)};
    return rises(onGrid, between) ? between : onGrid;
}

/// The plane that touches the sphere at a direction. Off the poles its axes point along φ and θ,
/// so that a field the same in every φ is the same on either side of the θ axis, and a climb on it
/// keeps its φ.
struct Tangent {
    explicit Tangent(Vec3 centre)
        : centre(centre),
          across(unit(cross(std::hypot(centre.x, centre.y) > 1e-3 ? Vec3{0, 0, 1} : Vec3{1, 0, 0},
                            centre))),
          along(cross(centre, across))
    {
    }

    /// The direction at an offset in radians along the two axes.
    Vec3 at(double x, double y) const { return unit(centre + across * x + along * y); }

    Vec3 centre;
    Vec3 across;
    Vec3 along;
};

/// An offset in a tangent plane, in radians.
struct Move {
    double x = 0;
    double y = 0;
    bool newton = false; ///< Newton's own step, which went as far as the paraboloid asked
};

/// The intensity about a point of a tangent plane, from central differences a spacing apart: its
/// gradient and curvatures, per radian. A difference that rounding could make counts as none, so
/// that a field the same in every φ sends the climb along no φ.
struct Slope {
    double gx = 0;
    double gy = 0;
    double hxx = 0;
    double hyy = 0;
    double hxy = 0;

    Slope(const Intensity& intensity, const Tangent& plane, Sample here, double spacing)
    {
        const auto f = [&](double x, double y) {
            return intensity(plane.at(x * spacing, y * spacing));
        };
        const double u = here.intensity;
        const double xPlus = f(1, 0);
        const double xMinus = f(-1, 0);
        const double yPlus = f(0, 1);
        const double yMinus = f(0, -1);
        const double twist = f(1, 1) - f(1, -1) - f(-1, 1) + f(-1, -1);
        const double h2 = spacing * spacing;
        gx = real(xPlus - xMinus, u) / (2 * spacing);
        gy = real(yPlus - yMinus, u) / (2 * spacing);
        hxx = real(xPlus - 2 * u + xMinus, u) / h2;
        hyy = real(yPlus - 2 * u + yMinus, u) / h2;
        hxy = real(twist, u) / (4 * h2);
    }

    bool curvesDown() const { return hxx < 0 && hxx * hyy - hxy * hxy > 0; }

    /// The solution d of (H − μ)·d = −g, H being the curvatures and g the gradient.
    std::pair<double, double> shifted(double mu) const
    {
        const double a = hxx - mu;
        const double b = hyy - mu;
        const double det = a * b - hxy * hxy;
        return {-(b * gx - hxy * gy) / det, -(a * gy - hxy * gx) / det};
    }

    /// Newton's step where it curves down every way and the step stays within reach; else a step
    /// bent towards the gradient, no longer than the reach.
    Move move(double reach) const
    {
        if (gx == 0 && gy == 0)
            return {};
        if (curvesDown()) {
            const auto [x, y] = shifted(0);
            if (std::hypot(x, y) <= reach)
                return {x, y, true};
        }
        const double highest = (hxx + hyy) / 2 + std::hypot((hxx - hyy) / 2, hxy);
        const auto [x, y] = shifted(std::max(highest, 0.0) + std::hypot(gx, gy) / reach);
        return {x, y, false};
    }

    /// Twice the rise to the top of the paraboloid. Where a hill's curvature weakens from its top
    /// outwards, as a lobe's does down to its flanks, the top is no higher above the point.
    double mostRise() const
    {
        const auto [dx, dy] = shifted(0);
        return gx * dx + gy * dy;
    }
};

/// The most rounds of a climb, which a long crest may need.
constexpr int rounds = 64;

/// The point of a move, or where it rises further on along the move's line. Along a crest much
/// flatter than it is narrow, the differences overstate its curvature and Newton's steps fall
/// short.
Sample farthest(const Intensity& intensity, const Tangent& plane, Move move)
{
    const auto at = [&](double stride) {
        const Vec3 v = plane.at(move.x * stride, move.y * stride);
        return Sample{v, intensity(v)};
    };
    Sample reached = at(1);
    for (double stride = 2; move.newton; stride *= 2) {
        const Sample next = at(stride);
        if (!rises(reached, next))
            break;
        reached = next;
    }
    return reached;
}

/// Newton's method within a reach that grows while its steps succeed, each round in the plane that
/// touches the sphere where it stands, so that the climb may travel far along a crest. It ends
/// early once its hill can no longer reach the level.
Sample climb(const Intensity& intensity, Sample start, double bandwidth, double level)
{
    double spacing = std::min(toRadians(0.1), 0.1 / bandwidth);
    const double finest = spacing / 10; // which still tells the slope of a nearly flat top
    double reach = 1 / bandwidth;
    Sample here = start;
    for (int round = 0; round < rounds; ++round) {
        const Tangent plane(here.direction);
        const Slope slope(intensity, plane, here, spacing);
        if (slope.curvesDown() && here.intensity + slope.mostRise() < level * (1 - sameMaximum))
            break;
        const Move move = slope.move(reach);
        const double length = std::hypot(move.x, move.y);
        if (!(length > 1e-9))
            break;
        const Sample next = farthest(intensity, plane, move);
        if (!rises(here, next)) {
            if (move.newton && slope.mostRise() < here.intensity * rounding)
                break; // at the top, as closely as the differences tell
            reach = length / 4;
        } else {
            if (!move.newton)
                reach *= 2;
            here = next;
        }
        spacing = std::max(finest, std::min(spacing, length));
    }
    return here;
}

/// A climb's top, and the grid direction that ranks it among equal ones.
struct Climbed {
    Node from;
    Sample top;
};

Node nearestNode(Vec3 v)
{
    const double theta = toDegrees(std::acos(std::clamp(v.z, -1.0, 1.0)));
    return nodeAt(int(std::lround(theta)), int(std::lround(toDegrees(std::atan2(v.y, v.x)))));
}

/// Of the highest tops, the first in the grid's order; the grid's own where none is higher.
FieldPeak firstOfTheHighest(const Grid& u, Node first, std::vector<Climbed> climbed)
{
    double best = 0;
    for (const Climbed& c : climbed)
        best = std::max(best, c.top.intensity);
    std::ranges::stable_sort(climbed, std::less{}, &Climbed::from);
    FieldPeak peak{u(first), double(first.theta), double(first.phi)};
    for (const auto& [from, top] : climbed) {
        if (top.intensity < best * (1 - sameMaximum) ||
            top.intensity <= peak.intensity * (1 + sameMaximum))
            continue;
        const Vec3 v = top.direction;
        peak.intensity = top.intensity;
        peak.theta = toDegrees(std::acos(std::clamp(v.z, -1.0, 1.0)));
        peak.phi =
            std::hypot(v.x, v.y) > 0 ? std::fmod(toDegrees(std::atan2(v.y, v.x)) + 360, 360) : 0;
        break;
    }
    return peak;
}

} // namespace

FieldPeak findPeak(const DegreeGrid& grid, std::span<const Sample> sampled,
                   const Intensity& intensity, double bandwidth)
{
    const Grid u(grid);
    Node first{};
    forEachNode([&](Node n) {
        if (u(n) > u(first) * (1 + sameMaximum))
            first = n;
    });

    // The highest grid maximum is climbed first, and then every other whose hill may hide more.
    std::vector<Climbed> climbed{
        {first, climb(intensity, topOfHill(u, first, intensity), bandwidth, 0)}};
    double best = climbed.front().top.intensity;
    for (const Node n : maximaThatMayHide(u, best, bandwidth)) {
        if (n == first)
            continue;
        climbed.push_back({n, climb(intensity, topOfHill(u, n, intensity), bandwidth, best)});
        best = std::max(best, climbed.back().top.intensity);
    }

    // A direction sampled between the whole degrees that is higher still starts a climb too.
    for (const Sample& s : sampled) {
        if (s.intensity <= best * (1 + sameMaximum))
            continue;
        climbed.push_back({nearestNode(s.direction), climb(intensity, s, bandwidth, best)});
        best = climbed.back().top.intensity;
    }
    return firstOfTheHighest(u, first, std::move(climbed));
}

} // namespace lumeno
