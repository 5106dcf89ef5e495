/*
 * Reads dipole records one after another, checks each as it arrives, and then checks the structure
 * as a whole. Values that make no sense end in StructureRefused, and values too large to compute
 * with end in a read error. An accepted structure can then be turned into warnings or into wire
 * segments for drawing. The scale for drawing comes from the longest dipole, so sceneScale needs
 * at least one dipole, and one of nonzero length, which readStructure has established.
 */
#include "shortdipoles/structure_file.h"

#include "shared/number_text.h"
#include "shared/text_reader.h"

#include <algorithm>

namespace lumeno {
namespace {

/// In wavelengths. Farther out, a double no longer holds the phase to a thousandth of a radian.
constexpr double farthestCentre = 1e12;

constexpr char tooLarge[] = "a value is too large to compute with.";

/// Lengths are compared and drawn in single precision.
float singleLength(const ShortDipole& dipole)
{
    return float(dipole.length);
}

Vec3 readVector(ItemReader& items)
{
    return {items.number(), items.number(), items.number()}; // braces fix the order
}

// `place` counts from 1. A zero length or current is refused here only if the dipole is alone,
// since among several it may stand beside others that radiate.
void checkRecord(const ShortDipole& dipole, int place, bool alone)
{
    const std::string atPlace = "\nat place : " + std::to_string(place);
    if (dipole.length == 0 && alone) {
        throw StructureRefused("Length of the short dipole is 0",
                               "Length of short dipole must be greater than 0.!");
    }
    if (dipole.length < 0)
        throw StructureRefused("Negative Length", "Negative Length of short dipole" + atPlace);
    if (dipole.current == 0 && alone) {
        throw StructureRefused("Zero Current Magnitude",
                               "Current Magnitude of short dipole must be greater than 0.!");
    }
    if (dipole.current < 0) {
        throw StructureRefused("Negative Current Magnitude",
                               "Negative Current Magnitude of short dipole" + atPlace);
    }
    if (std::abs(dipole.phase) > 180) {
        throw StructureRefused("Wrong Current Phase",
                               "The current phase must be in the interval :\n"
                               "(-180, 180] degrees\n"
                               "Wrong Current Phase of short dipole" +
                                   atPlace);
    }
    // The axis is used as read and never normalised, so it must be close to unit length. (0.577,
    // 0.577, 0.577) has norm 0.9994 and passes, while (0.57, 0.57, 0.57) has 0.987 and is refused.
    if (const double length = norm(dipole.axis); length > 1.001 || length < 0.999) {
        throw StructureRefused("Wrong unit directional vector",
                               "Wrong unit directional vector" + atPlace);
    }
}

ShortDipole readRecord(ItemReader& items, int place, bool alone, double wavelength)
{
    const double number = items.number();
    items.toInteger(number); // only to refuse one that is out of range
    ShortDipole dipole{items.number(), items.number(), items.number(), readVector(items),
                       readVector(items)};

    // All ten numbers have been read by now, so a malformed one is reported before a wrong
    // sequence. The number is compared as read, so 1.5 does not pass for 1.
    if (number != place)
        throw StructureRefused("Wrong Sequence", "Wrong sequence of short dipoles!");
    checkRecord(dipole, place, alone);
    // The product is tested as well as its factors: 1e30 fits single precision, but 1e30 × 1e30
    // does not.
    if (!fitsSingle(dipole.length) || !fitsSingle(dipole.current) ||
        !fitsSingle(dipole.length * dipole.current) ||
        norm(dipole.centre) > farthestCentre * wavelength)
        items.fail(tooLarge);

    // A value such as 1e-50 is nonzero as a double but 0 as a float. Making it exactly 0 lets the
    // tests on doubles agree with those on singleLength. A lone length of 1e-50 passes checkRecord
    // and is then caught by the test for all lengths zero.
    for (double* value : {&dipole.length, &dipole.current}) {
        if (float(*value) == 0)
            *value = 0;
    }
    return dipole;
}

std::array<Vec3, 2> endsOf(const ShortDipole& dipole, double scale)
{
    // With centre (0, 0, 1), axis +z, length 0.5 and scale 2, the ends lie at z = 1.5 and 2.5. A
    // zero length gives the same point twice.
    const Vec3 half = dipole.axis * singleLength(dipole) / 2;
    return {(dipole.centre - half) * scale, (dipole.centre + half) * scale};
}

/// The places of the dipoles that pass a test, each followed by two blanks.
template <class Test>
std::string placesWhere(const DipoleStructure& structure, Test test)
{
    std::string list;
    for (int place = 1; const ShortDipole& dipole : structure.dipoles) {
        if (test(singleLength(dipole)))
            list += std::to_string(place) + "  ";
        ++place;
    }
    return list;
}

} // namespace

DipoleStructure readStructure(std::istream& stream, double wavelength)
{
    ItemReader items(stream);
    // A count that does not parse becomes 0, and so is refused as a structure without dipoles
    // rather than as a read error.
    const int count = items.toInteger(parseNumber(items.word(), Notation::Fortran).value_or(0));
    if (count < 1)
        throw StructureRefused("Zero short Dipoles", "Number of short dipoles must be at least 1!");

    DipoleStructure structure{.dipoles = {}, .wavelength = wavelength};
    // The line reached after each record, so that the check of the scaled ends, made once all are
    // read, can still name it.
    std::vector<int> lines;
    for (int place = 1; place <= count; ++place) {
        structure.dipoles.push_back(readRecord(items, place, count == 1, wavelength));
        lines.push_back(items.line());
    }

    if (std::ranges::count(structure.dipoles, 0.0, &ShortDipole::length) == count) {
        throw StructureRefused("Zero Length Short Dipoles",
                               "Zero Length of All Short Dipoles.\nAt least 1 must have L > 0.0");
    }
    // The scale is known only when the longest dipole is. If that is 1e-30 long, the scale is
    // 1e30, and a centre at 1e10, acceptable in itself, lands at 1e40, beyond single precision.
    const double scale = sceneScale(structure);
    for (int i = 0; i < count; ++i) {
        for (const Vec3 end : endsOf(structure.dipoles[i], scale)) {
            if (!fitsSingle(norm(end)))
                throw ReadError(lines[i], tooLarge);
        }
    }
    return structure;
}

std::vector<Notice> structureWarnings(const DipoleStructure& structure)
{
    // Rounded like the lengths it is compared with. As a double, 0.1 is less than 0.1f, so a
    // length of exactly a tenth of a wavelength would be listed as too long.
    const auto limit = float(0.1 * structure.wavelength);
    const std::string zeroPlaces = placesWhere(structure, [](float ln) { return ln == 0; });
    const std::string longPlaces = placesWhere(structure, [=](float ln) { return ln > limit; });

    std::vector<Notice> warnings;
    if (!zeroPlaces.empty()) {
        warnings.push_back({"Warning! Short Dipoles of Zero Length ",
                            "Zero Length of Short Dipole\nat places : " + zeroPlaces});
    }
    if (!longPlaces.empty()) {
        warnings.push_back(
            {"Warning! Short Dipoles of Length > 0.1 wavelength",
             "Length of Short Dipole Greater than 0.1 wavelength\nat places : " + longPlaces});
    }
    return warnings;
}

AntennaGeometry structureGeometry(const DipoleStructure& structure, double scale)
{
    AntennaGeometry geometry;
    for (const ShortDipole& dipole : structure.dipoles) {
        // Taken before the ends are added. Dipoles share no points, so the third one joins points
        // 4 and 5.
        const int first = int(geometry.points.size());
        geometry.segments.push_back({first, first + 1, dipole.length == 0});
        for (const Vec3 end : endsOf(dipole, scale))
            geometry.points.push_back({float(end.x), float(end.y), float(end.z)});
    }
    return geometry;
}

double sceneScale(const DipoleStructure& structure)
{
    if (structure.dipoles.size() >= 10)
        return 1;
    const float longest = singleLength(std::ranges::max(structure.dipoles, {}, singleLength));
    // A longest dipole under 1 or over 30 is drawn 1 long: 0.05 gives a scale of 20. From 1 to
    // below 10 lengths are doubled, and from 10 to 30 they are multiplied by 0.2, so 20 becomes 4.
    const float geoScale = longest < 1 || longest > 30 ? 0.5f / longest : longest < 10 ? 1 : 0.1f;
    return 2.0 * geoScale;
}

} // namespace lumeno
