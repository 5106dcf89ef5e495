#pragma once

#include "shared/antenna_geometry.h"

#include <istream>
#include <string>

namespace lumeno {

struct GeometryFile {
    AntennaGeometry geometry; ///< only the wire format has a source
    std::string antId;        ///< only the element format has these two; in the file's encoding
    std::string anTitle;
};

/// "DAINP", in one of two formats, with no blank line among the records. Throws a ReadError.
///
/// - Wire format: N, N nodes "k x y z", M, M segments "m a b", and the source number. The points
///   are scaled so that the largest coordinate is 1.
/// - Element format: an identifier that does not start with a number other than 0, a title, N, and
///   N elements "label cx cy cz vx vy vz", each running from c − v/4 to c + v/4.
GeometryFile readGeometryFile(std::istream& stream);

} // namespace lumeno
