#include "shortdipoles/field_peak.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <unordered_map>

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

/// A climb that may end this close to the best, or higher, goes on to its top, which the
/// differences may show a little lower than it is: so an equal peak is never given up for one.
constexpr double mayBeEqual = 1e-6;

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
    // Central differences this far apart end a climb within about 10⁻¹² of the top of a lobe as
    // narrow as the bandwidth allows, well within the same maximum (three times as far apart,
    // 10⁻¹⁰), and still tell the slope of a nearly flat top.
    const double finest = spacing / 30;
    double reach = 1 / bandwidth;
    Sample here = start;
    for (int round = 0; round < rounds; ++round) {
        const Tangent plane(here.direction);
        const Slope slope(intensity, plane, here, spacing);
        if (slope.curvesDown() && here.intensity + slope.mostRise() < level * (1 - mayBeEqual))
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

Node nearestNode(Vec3 v)
{
    const double theta = toDegrees(std::acos(std::clamp(v.z, -1.0, 1.0)));
    return nodeAt(int(std::lround(theta)), int(std::lround(toDegrees(std::atan2(v.y, v.x)))));
}

/// The tops that climbs reached, and the highest of them.
class Tops {
public:
    Tops(const Intensity& intensity, double bandwidth)
        : intensity_([this, &intensity](Vec3 v) {
              ++evaluations_;
              return intensity(v);
          }),
          bandwidth_(bandwidth)
    {
    }

    double best() const { return best_; }

    /// The intensity in a direction, counted.
    double operator()(Vec3 v) const { return intensity_(v); }

    /// How many directions the intensity was found in, climbs and all.
    int evaluations() const { return evaluations_; }

    /// Climbs as far as the hill goes, or until it cannot reach the best.
    void climbFrom(Sample start)
    {
        tops_.push_back(climb(intensity_, start, bandwidth_, best_));
        best_ = std::max(best_, tops_.back().intensity);
    }

    /// Climbs from a direction that is higher than the best.
    void climbIfHigher(Sample start)
    {
        if (start.intensity > best_ * (1 + sameMaximum))
            climbFrom(start);
    }

    /// Climbs from a direction whose hill may be as high as the best, as an equal peak's is, unless
    /// it lies within an angle of a top that is no lower.
    void climbIfAsHigh(Sample start, double angle, double fraction)
    {
        const auto ahead = [&](const Sample& top) {
            return top.intensity >= start.intensity &&
                   dot(top.direction, start.direction) > std::cos(angle);
        };
        if (start.intensity > best_ * (1 + sameMaximum) ||
            (start.intensity > best_ * (1 - fraction) && std::ranges::none_of(tops_, ahead)))
            climbFrom(start);
    }

    /// Of the highest, the first in the grid's order by the grid direction nearest to it; the
    /// grid's own where none is higher.
    FieldPeak first(const Grid& u, Node first) const
    {
        std::vector<Sample> tops = tops_;
        std::ranges::stable_sort(tops, std::less{},
                                 [](const Sample& top) { return nearestNode(top.direction); });
        FieldPeak peak{u(first), double(first.theta), double(first.phi)};
        for (const auto& [v, intensity] : tops) {
            if (intensity < best_ * (1 - sameMaximum) ||
                intensity <= peak.intensity * (1 + sameMaximum))
                continue;
            peak.intensity = intensity;
            peak.theta = toDegrees(std::acos(std::clamp(v.z, -1.0, 1.0)));
            peak.phi = std::hypot(v.x, v.y) > 0
                           ? std::fmod(toDegrees(std::atan2(v.y, v.x)) + 360, 360)
                           : 0;
            break;
        }
        return peak;
    }

private:
    int evaluations_ = 0;
    Intensity intensity_;
    double bandwidth_;
    std::vector<Sample> tops_;
    double best_ = 0;
};

/// How much higher than the best top found a peak may be and still go unseen by the search: far
/// less than the directivity is shown to.
constexpr double unseen = 1e-4;

/// The most directions that the search finds the intensity in, its climbs included: as many as the
/// whole degrees hold. A field with long crests at nearly one height, such as that of dipoles on a
/// ring, could need far more, and so do many fields of structures beyond 16 wavelengths, whose
/// cells need halving more often.
constexpr int mostEvaluations = 181 * columns;

/// The search's cells halve a degree down to this fraction of it at the least.
constexpr std::int64_t perDegree = std::int64_t{1} << 16;

double radiansOf(std::int64_t units)
{
    return toRadians(double(units) / perDegree);
}

/// The most that sin θ reaches from θ `lo` to `hi`, in radians.
double largestSine(double lo, double hi)
{
    return lo <= pi / 2 && hi >= pi / 2 ? 1 : std::max(std::sin(lo), std::sin(hi));
}

/// A direction at a multiple of 1 / perDegree of a degree in θ and in φ.
struct Spot {
    std::int64_t theta = 0;
    std::int64_t phi = 0;

    Vec3 direction() const { return directionAt(radiansOf(theta), radiansOf(phi)); }
    bool onGrid() const { return theta % perDegree == 0 && phi % perDegree == 0; }
    Node node() const { return nodeAt(int(theta / perDegree), int(phi / perDegree)); }

    /// The same for every φ at a pole, and for φ a turn apart.
    std::int64_t key() const
    {
        constexpr std::int64_t turn = 360 * perDegree;
        const bool pole = theta % (180 * perDegree) == 0;
        return theta * turn + (pole ? 0 : (phi % turn + turn) % turn);
    }
};

/// A part of the sphere between two parallels and two meridians.
struct Cell {
    Spot corner;                     ///< the least θ and φ
    std::int64_t height = perDegree; ///< along θ
    std::int64_t width = perDegree;  ///< along φ

    /// Its corners: (θ, φ), (θ, φ + width), (θ + height, φ), (θ + height, φ + width).
    std::array<Spot, 4> corners() const
    {
        const auto [theta, phi] = corner;
        return {Spot{theta, phi}, Spot{theta, phi + width}, Spot{theta + height, phi},
                Spot{theta + height, phi + width}};
    }

    /// Its two halves, across the longer of its sides.
    std::array<Cell, 2> halves() const
    {
        const auto [theta, phi] = corner;
        const double sine = largestSine(radiansOf(theta), radiansOf(theta + height));
        if (height >= width * sine)
            return {Cell{{theta, phi}, height / 2, width},
                    Cell{{theta + height / 2, phi}, height / 2, width}};
        return {Cell{{theta, phi}, height, width / 2},
                Cell{{theta, phi + width / 2}, height, width / 2}};
    }
};

/// A direction on the search's sphere, and what its intensity rules out.
struct Corner {
    double theta = 0; ///< in radians
    double phi = 0;
    double sine = 0; ///< of θ
    Vec3 direction;
    double reach = 0; ///< the angle within which no peak can be above the level; negative if none
    double chord = 0; ///< the distance between two unit vectors that angle apart
};

/// A part of a cell, in radians of θ and φ, with the sines of its θ.
struct Patch {
    double theta0, theta1, sine0, sine1, phi0, phi1;

    /// No point of it lies farther than this from a corner, in radians: the path straight across
    /// θ and φ is no shorter than the great circle, and no longer than its steps in θ and in φ at
    /// the largest sin θ on the way.
    double farthestFrom(const Corner& c) const
    {
        const double dTheta = std::max(std::abs(c.theta - theta0), std::abs(c.theta - theta1));
        const double dPhi = std::max(std::abs(c.phi - phi0), std::abs(c.phi - phi1));
        const bool overEquator =
            std::min(c.theta, theta0) <= pi / 2 && std::max(c.theta, theta1) >= pi / 2;
        const double sine = overEquator ? 1
                                        : std::max(c.theta < theta0 ? c.sine : sine0,
                                                   c.theta > theta1 ? c.sine : sine1);
        return std::sqrt(dTheta * dTheta + sine * sine * dPhi * dPhi);
    }

    /// Whether some point of it may lie outside every corner's circle. Where no corner covers it
    /// whole and its middle is inside a circle, its quarters tell, down to a limit.
    bool uncovered(const std::array<Corner, 4>& corners, int depth = 0) const
    {
        for (const Corner& c : corners) {
            if (farthestFrom(c) <= c.reach)
                return false;
        }
        const double theta = (theta0 + theta1) / 2;
        const double phi = (phi0 + phi1) / 2;
        const double sine = std::sin(theta);
        const Vec3 middle{sine * std::cos(phi), sine * std::sin(phi), std::cos(theta)};
        if (depth == 3 || std::ranges::all_of(corners, [&](const Corner& c) {
                const Vec3 d = middle - c.direction;
                return dot(d, d) > c.chord * c.chord;
            }))
            return true;
        for (const Patch& part : {Patch{theta0, theta, sine0, sine, phi0, phi},
                                  Patch{theta0, theta, sine0, sine, phi, phi1},
                                  Patch{theta, theta1, sine, sine1, phi0, phi},
                                  Patch{theta, theta1, sine, sine1, phi, phi1}}) {
            if (part.uncovered(corners, depth + 1))
                return true;
        }
        return false;
    }
};

/// A search for a peak higher than the best top found, wherever the bandwidth allows one.
///
/// Were the highest peak P at an angle α from a direction, the field there would be at least
/// P cos²(bandwidth α). So a direction whose intensity u is below a level rules out a peak above
/// that level within acos(√(u / level)) / bandwidth of it. A cell of the sphere that the circles
/// of its corners cover holds no such peak, and one that they do not is halved until they do. Any
/// direction found higher than the best top is climbed from, which raises the level, and so is one
/// nearly as high away from the tops found, which may lie on an equal peak. The level lies a little
/// above the best, so that a direction near the top rules out a small circle too, and the halving
/// ends.
class Search {
public:
    Search(const Grid& u, double bandwidth, Tops& tops)
        : u_(u), bandwidth_(bandwidth), tops_(tops), last_(tops.evaluations() + mostEvaluations)
    {
    }

    /// Each cell of a degree, the highest first, so that a higher top raises the level early.
    void overTheSphere()
    {
        std::vector<std::pair<double, Cell>> open;
        for (int theta = 0; theta < 180; ++theta) {
            // Below this, each corner's circle covers the quarter of the cell nearest to it.
            const double half = toRadians(0.5);
            const double quarter =
                bandwidth_ *
                std::hypot(half, largestSine(toRadians(theta), toRadians(theta + 1)) * half);
            const double low = quarter < pi / 2 ? std::pow(std::cos(quarter), 2) : 0;
            for (int phi = 0; phi < columns; ++phi) {
                const Cell cell{{theta * perDegree, phi * perDegree}};
                double highest = 0;
                for (const Spot s : cell.corners())
                    highest = std::max(highest, u_(s.node()));
                if (highest > level() * low) // else its corners cover it; refine() tells the rest
                    open.emplace_back(highest, cell);
            }
        }
        std::ranges::stable_sort(open, std::greater{}, &std::pair<double, Cell>::first);
        for (const Cell& cell : open | std::views::values)
            refine(cell);
    }

    /// For a field that is the same all round an axis: a half circle from it to its opposite, in
    /// arcs of a degree, each halved until the intensities at its ends rule out a higher peak.
    void roundAnAxis(Vec3 axis)
    {
        const HalfCircle circle(axis);
        double previous = sample(axis);
        for (int degree = 1; degree <= 180; ++degree) {
            const double next = sample(circle.at(toRadians(degree)));
            refine(circle, {toRadians(degree - 1), previous}, {toRadians(degree), next});
            previous = next;
        }
    }

private:
    double level() const { return tops_.best() * (1 + unseen); }

    /// Within what angle an intensity rules out a peak above the level; none if it is above.
    double reach(double intensity) const
    {
        return intensity < level()
                   ? std::acos(std::sqrt(std::max(intensity, 0.0) / level())) / bandwidth_
                   : -1;
    }

    bool isSpent() const { return tops_.evaluations() >= last_; }

    /// The intensity in a direction off the grid. One that may be as high as the best starts a
    /// climb, unless a top that is no lower lies near it.
    double sample(Vec3 v)
    {
        const double intensity = tops_(v);
        tops_.climbIfAsHigh({v, intensity}, 1 / bandwidth_, unseen);
        return intensity;
    }

    /// A corner's direction and intensity, each found once.
    const std::pair<Vec3, double>& known(Spot s)
    {
        const auto [at, added] = known_.try_emplace(s.key());
        if (added) {
            const Vec3 v = s.direction();
            at->second = {v, s.onGrid() ? u_(s.node()) : sample(v)};
        }
        return at->second;
    }

    /// Whether a cell may hold a peak above the level, for all that its corners tell.
    bool mayHide(const Cell& cell)
    {
        const std::array<Spot, 4> spots = cell.corners();
        std::array<Corner, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const auto& [direction, intensity] = known(spots[i]);
            const double theta = radiansOf(spots[i].theta);
            const double angle = reach(intensity);
            corners[i] = {theta,           radiansOf(spots[i].phi),
                          std::sin(theta), direction,
                          angle,           angle > 0 ? 2 * std::sin(angle / 2) : 0};
        }
        const Corner& low = corners[0];
        const Corner& high = corners[3];
        return Patch{low.theta, high.theta, low.sine, high.sine, low.phi, high.phi}.uncovered(
            corners);
    }

    void refine(const Cell& cell)
    {
        if (cell.height == 1 || cell.width == 1 || isSpent() || !mayHide(cell))
            return;
        for (const Cell& half : cell.halves())
            refine(half);
    }

    /// A half circle from an axis to its opposite.
    struct HalfCircle {
        explicit HalfCircle(Vec3 axis)
            : axis(axis),
              across(unit(cross(axis, std::abs(axis.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0})))
        {
        }

        Vec3 at(double angle) const { return axis * std::cos(angle) + across * std::sin(angle); }

        Vec3 axis;
        Vec3 across;
    };

    /// An angle from the axis, and the intensity there.
    struct Point {
        double angle = 0;
        double intensity = 0;
    };

    void refine(const HalfCircle& circle, Point from, Point to)
    {
        const double length = to.angle - from.angle;
        if (reach(from.intensity) + reach(to.intensity) >= length || length < radiansOf(1) ||
            isSpent())
            return;
        const double angle = (from.angle + to.angle) / 2;
        const Point middle{angle, sample(circle.at(angle))};
        refine(circle, from, middle);
        refine(circle, middle, to);
    }

    const Grid& u_;
    double bandwidth_;
    Tops& tops_;
    int last_; ///< evaluations, after which the search gives up
    std::unordered_map<std::int64_t, std::pair<Vec3, double>> known_;
};

} // namespace

FieldPeak findPeak(const DegreeGrid& grid, std::span<const Sample> sampled,
                   const Intensity& intensity, double bandwidth, std::optional<Vec3> axis)
{
    const Grid u(grid);
    Node first{};
    forEachNode([&](Node n) {
        if (u(n) > u(first) * (1 + sameMaximum))
            first = n;
    });

    // The highest grid maximum is climbed first, and then every other whose hill may hide more.
    Tops tops(intensity, bandwidth);
    tops.climbFrom(topOfHill(u, first, intensity));
    for (const Node n : maximaThatMayHide(u, tops.best(), bandwidth)) {
        if (n != first)
            tops.climbFrom(topOfHill(u, n, intensity));
    }

    // A direction sampled between the whole degrees that is higher still starts a climb too.
    for (const Sample& s : sampled)
        tops.climbIfHigher(s);

    // Anywhere else that a higher peak could be, where the whole degrees bound it at all.
    Search search(u, bandwidth, tops);
    if (axis)
        search.roundAnAxis(*axis);
    else if (bandwidth * toRadians(std::sqrt(0.5)) < pi / 2)
        search.overTheSphere();
    return tops.first(u, first);
}

} // namespace lumeno
