#include "shortdipoles/structure_field.h"

#include <algorithm>
#include <ranges>

namespace lumeno {
namespace {

/// A field this small beside the sum of its dipoles' own is only what rounding left of it.
constexpr double cancelled = 1e-12;

/// Dipoles that lie this close to a line, in wavelengths, and point along it this closely, in
/// radians, are taken to be on it and along it, as a line at least 19 cm long written in metres to
/// six decimals is up to 1.7 GHz, in any order: rounding moves each centre, and turns each dipole,
/// by up to √3·5·10⁻⁷ (in metres, in radians), so a centre lies within √3·10⁻⁶ m of the line
/// between the ends, and that line turns by up to √3·10⁻⁶ m over its length. Each dipole's part of
/// the field then differs from its part on the line by less than 10⁻⁴ of itself: 2π·10⁻⁵ in phase,
/// 10⁻⁵ in direction.
constexpr double straight = 1e-5;

class StructureField {
public:
    StructureField(const DipoleStructure& structure, CurrentSummer summer)
        : summer_(summer),
          blocks_((structure.dipoles.size() + DipoleBlock::size - 1) / DipoleBlock::size)
    {
        for (std::size_t n = 0; const ShortDipole& dipole : structure.dipoles) {
            const double weight = dipole.current * dipole.length / structure.wavelength;
            const auto current = std::polar(weight, toRadians(dipole.phase));
            DipoleBlock& block = blocks_[n / DipoleBlock::size];
            const std::size_t lane = n++ % DipoleBlock::size;
            store(dipole.centre / structure.wavelength, block.centre, lane);
            store(dipole.axis * current.real(), block.moment, lane);
            store(dipole.axis * current.imag(), block.moment + 3, lane);
            noise_ += weight * cancelled;
        }
    }

    /// The largest |E| that counts as none.
    double noise() const { return noise_; }

    /// |E|² in a direction and in the opposite one, where only the sines change their sign.
    std::pair<double, double> intensities(Vec3 direction) const
    {
        const CurrentSum sum = summer_(blocks_.data(), blocks_.size(), direction);
        const auto transverse = [direction](const double* v) {
            return cross(direction, {v[0], v[1], v[2]});
        };
        const Vec3 reCos = transverse(sum.cosine);
        const Vec3 imCos = transverse(sum.cosine + 3);
        const Vec3 reSin = transverse(sum.sine);
        const Vec3 imSin = transverse(sum.sine + 3);
        const auto squared = [](Vec3 re, Vec3 im) { return dot(re, re) + dot(im, im); };
        return {squared(reCos - imSin, imCos + reSin), squared(reCos + imSin, imCos - reSin)};
    }

private:
    static void store(Vec3 v, double (*rows)[DipoleBlock::size], std::size_t lane)
    {
        rows[0][lane] = v.x;
        rows[1][lane] = v.y;
        rows[2][lane] = v.z;
    }

    CurrentSummer summer_;
    std::vector<DipoleBlock> blocks_; ///< the last is filled up with dipoles of no current
    double noise_ = 0;
};

DegreeGrid sampleDegrees(const StructureField& field)
{
    DegreeGrid u(181);
    for (int theta = 0; theta <= 90; ++theta) {
        for (int phi = 0; phi < 360; ++phi) {
            std::tie(u[theta][phi], u[180 - theta][(phi + 180) % 360]) =
                field.intensities(directionAt(toRadians(theta), toRadians(phi)));
        }
    }
    return u;
}

/// |E| in a direction that lies on the grid.
double lookUp(const DegreeGrid& u, Vec3 direction)
{
    const long theta = std::lround(toDegrees(std::acos(direction.z)));
    const long phi = std::lround(toDegrees(std::atan2(direction.y, direction.x)));
    return std::sqrt(u[theta][(phi + 360) % 360]);
}

/// The mean is the sum at whole degrees from θ 1° to 179°; the peak is searched for between them,
/// and is at least as high as the cuts.
std::optional<StructureDirectivity> sdDirectivity(const DegreeGrid& u,
                                                  const PerPlane<PlaneSamples>& cuts,
                                                  const StructureField& field,
                                                  const DipoleStructure& structure)
{
    double integral = 0;
    for (int theta = 1; theta < 180; ++theta) {
        const double solidAngle = std::sin(toRadians(theta)) * toRadians(1) * toRadians(1);
        for (const double value : u[theta])
            integral += value * solidAngle;
    }
    const double gridMaximum = std::ranges::max(u | std::views::join);
    if (std::sqrt(gridMaximum) <= field.noise() || integral <= 0)
        return std::nullopt;

    const FieldPeak peak = findPeak(
        u, cutIntensities(cuts), [&](Vec3 direction) { return field.intensities(direction).first; },
        fieldBandwidth(structure), fieldAxis(structure));
    return StructureDirectivity{4 * pi * peak.intensity / integral, peak.theta, peak.phi};
}

} // namespace

std::vector<Sample> cutIntensities(const PerPlane<PlaneSamples>& cuts)
{
    std::vector<Sample> samples;
    for (const Plane plane : mainPlanes) {
        for (int i = 0; const double value : cuts[plane])
            samples.push_back({cutDirection(plane, i++ * planeSampleStep), value * value});
    }
    return samples;
}

double fieldBandwidth(const DipoleStructure& structure)
{
    if (structure.dipoles.empty())
        return 2;
    Vec3 low = structure.dipoles.front().centre;
    Vec3 high = low;
    for (const ShortDipole& dipole : structure.dipoles) {
        const Vec3 c = dipole.centre;
        low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
    }
    const Vec3 middle = (low + high) / 2;
    double reach = 0;
    for (const ShortDipole& dipole : structure.dipoles)
        reach = std::max(reach, norm(dipole.centre - middle));
    return 2 * pi * reach / structure.wavelength + 2;
}

std::optional<Vec3> fieldAxis(const DipoleStructure& structure)
{
    if (structure.dipoles.empty())
        return std::nullopt;
    // The line runs between its ends, unless they all stand at one point: the centre farthest from
    // the first is one end, and the centre farthest from that is the other, in whatever order the
    // dipoles come. So its direction is measured over its whole length.
    const auto place = [&](const ShortDipole& dipole) {
        return dipole.centre / structure.wavelength;
    };
    const auto farthestFrom = [&](Vec3 point) {
        return place(std::ranges::max(structure.dipoles, {}, [&](const ShortDipole& dipole) {
            return norm(place(dipole) - point);
        }));
    };
    const Vec3 end = farthestFrom(place(structure.dipoles.front()));
    const Vec3 start = farthestFrom(end);
    const Vec3 axis =
        norm(end - start) > straight ? unit(end - start) : unit(structure.dipoles.front().axis);
    const auto across = [&](Vec3 v) { return norm(cross(v, axis)); };
    for (const ShortDipole& dipole : structure.dipoles) {
        if (across(unit(dipole.axis)) > straight || across(place(dipole) - start) > straight)
            return std::nullopt;
    }
    return axis;
}

StructureResult evaluateStructure(const DipoleStructure& structure, CurrentSummer summer)
{
    const StructureField field(structure, summer);
    const DegreeGrid u = sampleDegrees(field);
    const Pattern onGrid = [&](Vec3 direction) { return lookUp(u, direction); };

    PerPlane<PlaneSamples> samples =
        samplePlanes([&](Vec3 direction) { return std::sqrt(field.intensities(direction).first); });

    StructureResult result;
    result.directivity = sdDirectivity(u, samples, field, structure);
    result.pattern3d = sampleSphere(onGrid);
    normalise(result.pattern3d, field.noise());
    result.planes.tables = tabulatePlanes(onGrid);
    normalise(result.planes.tables, field.noise());

    result.planes.eMax = normalise(samples, field.noise());
    result.planes.curves = smoothSeams(plotOrder(samples));
    return result;
}

} // namespace lumeno
