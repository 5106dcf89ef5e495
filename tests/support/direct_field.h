/*
 * Sums the far field of a structure dipole by dipole and derives a complete StructureResult from
 * it. evaluateDirectly() wraps directField() as a Pattern over directions, from which the tables,
 * curves, sphere and directivity are sampled. scatteredDipoles() builds random structures that
 * both can take, the same ones for the same arguments.
 */
#pragma once

// A structure's field in its plainest form: the measure of the fast form's results and speed.

#include "shortdipoles/structure_field.h"

#include <random>

namespace lumeno::test {

/// |E|, with one shortDipoleField() call for each dipole.
inline double directField(const DipoleStructure& structure, double theta, double phi)
{
    FarField sum;
    for (const ShortDipole& dipole : structure.dipoles) {
        const FarField field = shortDipoleField(theta, phi, structure.wavelength, dipole);
        const double weight = dipole.current * dipole.length / structure.wavelength;
        sum.eTheta += weight * field.eTheta;
        sum.ePhi += weight * field.ePhi;
    }
    return std::sqrt(std::norm(sum.eTheta) + std::norm(sum.ePhi));
}

inline StructureResult evaluateDirectly(const DipoleStructure& structure)
{
    const Pattern pattern = [&](Vec3 v) {
        // The vector need not have unit length: {1, 0, 1} gives theta 45 degrees and phi 0.
        return directField(structure, std::atan2(std::hypot(v.x, v.y), v.z), std::atan2(v.y, v.x));
    };

    StructureResult result;
    result.planes.tables = tabulatePlanes(pattern);
    normalise(result.planes.tables);
    PerPlane<PlaneSamples> samples = samplePlanes(pattern);
    // Taken before normalise() rescales the samples, since findPeak() gets these along with
    // intensities of the unscaled field.
    const std::vector<Sample> cuts = cutIntensities(samples);
    result.planes.eMax = normalise(samples);
    result.planes.curves = smoothSeams(plotOrder(samples));
    result.pattern3d = sampleSphere(pattern);
    normalise(result.pattern3d);

    // The same sum and search as the fast form, on the plain field.
    DegreeGrid u(181);
    double integral = 0;
    for (int theta = 0; theta <= 180; ++theta) {
        for (int phi = 0; phi < 360; ++phi) {
            u[theta][phi] = std::pow(directField(structure, toRadians(theta), toRadians(phi)), 2);
            // The sine is zero at both poles, so their rows add nothing here, but findPeak() still
            // gets them.
            if (theta % 180 != 0)
                integral +=
                    u[theta][phi] * std::sin(toRadians(theta)) * toRadians(1) * toRadians(1);
        }
    }
    const FieldPeak peak = findPeak(
        u, cuts, [&](Vec3 v) { return std::pow(pattern(v), 2); }, fieldBandwidth(structure),
        fieldAxis(structure));
    // An intensity of 1 everywhere would integrate to about 4 pi, and so give a directivity of
    // about 1.
    result.directivity = {4 * pi * peak.intensity / integral, peak.theta, peak.phi};
    return result;
}

/// Dipoles of all directions and phases, scattered through a cube `size` metres across.
inline DipoleStructure scatteredDipoles(int count, double size, unsigned seed = 1)
{
    std::mt19937 random(seed);
    // Dividing 32 random bits by 2^32 gives 0 up to but not including 1, so the result runs from
    // -span/2 to span/2: lengths below lie between 0.015 and 0.065.
    const auto within = [&](double span) { return span * (random() / 4294967296.0 - 0.5); };

    DipoleStructure structure{.dipoles = {}, .wavelength = 0.7};
    for (int n = 0; n < count; ++n) {
        const Vec3 axis{within(1), within(1), within(1)};
        structure.dipoles.push_back({.length = 0.04 + within(0.05),
                                     .current = 1 + within(1),
                                     .phase = within(360),
                                     .centre = {within(size), within(size), within(size)},
                                     .axis = unit(axis)});
    }
    return structure;
}

} // namespace lumeno::test
