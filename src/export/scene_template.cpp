/*
 * Expands a template one line at a time; a line that starts with '@' is looked up whole, so the
 * keys in parts include the '@'.
 */
#include "export/scene_template.h"

#include <algorithm>

namespace lumeno {

std::string fillTemplate(std::string_view text, const std::map<std::string_view, Lines>& parts)
{
    std::string result;
    const auto addLine = [&](std::string_view line) { result.append(line).append("\r\n"); };

    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Without a final newline, size + 1 would pass the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.starts_with('@'))
            std::ranges::for_each(parts.at(line), addLine);
        else
            addLine(line);
    }
    return result;
}

} // namespace lumeno
