#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumeno {

using Lines = std::vector<std::string>;

/// The fixed text of the scenes, compiled in from resources/scenes.
namespace templates {
extern const std::string_view patternWrl;
extern const std::string_view patternTs;
extern const std::string_view geometryWrl;
extern const std::string_view geometryTs;
} // namespace templates

/// A template with each line such as "@points" replaced by the lines given for it, and every line
/// ended by CR LF.
std::string fillTemplate(std::string_view text, const std::map<std::string_view, Lines>& parts);

} // namespace lumeno
