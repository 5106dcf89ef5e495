#pragma once

// A structure file holds N, then N records "#n Ln In Iphn Rkxn Rkyn Rkzn luxn luyn luzn".

#include "shared/antenna_geometry.h"
#include "shared/patterns.h"

#include <istream>
#include <string>
#include <vector>

namespace lumeno {

struct DipoleStructure {
    std::vector<ShortDipole> dipoles;
    double wavelength = 1; ///< in metres
};

/// A remark on a structure, in words for the user.
struct Notice {
    std::string title;
    std::string text;
};

/// Thrown for a well-formed file whose dipoles make no sense.
struct StructureRefused : Notice, std::exception {
    StructureRefused(std::string title, std::string text)
        : Notice{std::move(title), std::move(text)}
    {
    }
    const char* what() const noexcept override { return text.c_str(); }
};

/// Reads and checks a whole file. Throws StructureRefused or a ReadError.
DipoleStructure readStructure(std::istream& stream, double wavelength);

/// The dipoles of zero length, and those too long to count as short.
std::vector<Notice> structureWarnings(const DipoleStructure& structure);

/// The dipoles as wires, in metres times `scale`.
AntennaGeometry structureGeometry(const DipoleStructure& structure, double scale);

/// The scale that brings a few dipoles to a good size in a scene. Ten or more stay in metres.
double sceneScale(const DipoleStructure& structure);

} // namespace lumeno
