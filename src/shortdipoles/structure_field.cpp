#include "shortdipoles/structure_field.h"

namespace lumeno {
namespace {

/// A field this small beside the sum of its dipoles' own is only what rounding left of it.
constexpr double cancelled = 1e-12;

/// Intensities that differ by less than this fraction are the same maximum.
constexpr double sameMaximum = 1e-10;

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

/// |E|² at whole degrees: [θ][φ], for θ from 0 to 180 and φ from 0 to 359.
using DegreeGrid = std::vector<std::array<double, 360>>;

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

/// The poles come first, and then the rows from the top.
std::pair<int, int> firstDirectionReaching(const DegreeGrid& u, double level)
{
    for (const int pole : {0, 180}) {
        if (u[pole][0] >= level)
            return {pole, 0};
    }
    for (int theta = 1; theta < 180; ++theta) {
        for (int phi = 0; phi < 360; ++phi) {
            if (u[theta][phi] >= level)
                return {theta, phi};
        }
    }
    return {0, 0};
}

std::optional<StructureDirectivity> sdDirectivity(const DegreeGrid& u, double noise)
{
    double uMax = std::max(u[0][0], u[180][0]);
    double integral = 0;
    for (int theta = 1; theta < 180; ++theta) {
        const double solidAngle = std::sin(toRadians(theta)) * toRadians(1) * toRadians(1);
        for (const double value : u[theta]) {
            uMax = std::max(uMax, value);
            integral += value * solidAngle;
        }
    }
    if (std::sqrt(uMax) <= noise || integral <= 0)
        return std::nullopt;

    const auto [thMax, phMax] = firstDirectionReaching(u, uMax * (1 - sameMaximum));
    return StructureDirectivity{4 * pi * uMax / integral, thMax, phMax};
}

} // namespace

StructureResult evaluateStructure(const DipoleStructure& structure, CurrentSummer summer)
{
    const StructureField field(structure, summer);
    const DegreeGrid u = sampleDegrees(field);
    const Pattern onGrid = [&](Vec3 direction) { return lookUp(u, direction); };

    StructureResult result;
    result.directivity = sdDirectivity(u, field.noise());
    result.pattern3d = sampleSphere(onGrid);
    normalise(result.pattern3d, field.noise());
    result.planes.tables = tabulatePlanes(onGrid);
    normalise(result.planes.tables, field.noise());

    PerPlane<PlaneSamples> samples =
        samplePlanes([&](Vec3 direction) { return std::sqrt(field.intensities(direction).first); });
    result.planes.eMax = normalise(samples, field.noise());
    result.planes.curves = smoothSeams(plotOrder(samples));
    return result;
}

} // namespace lumeno
