/*
 * Reads a scene in two passes. The first groups the lines into entries, each a keyword with the
 * rows of numbers under it, and the second applies the entries to a model in file order. That
 * order matters, because a colour holds for the shapes after it until the next one.
 */
#include "viewer/scene_file.h"

#include "shared/text_reader.h"

#include <algorithm>

namespace lumeno::viewer {
namespace {

/// A keyword and the numbers under it.
struct Entry {
    std::string keyword;
    int line = 0;
    std::vector<Vec3> rows;

    void require(bool satisfied, const std::string& needs) const
    {
        // The rows can be counted only once the entry is complete, so the error names the
        // keyword's line.
        if (!satisfied)
            throw ReadError(line, '"' + keyword + "\" needs " + needs + " of three numbers.");
    }

    Vec3 onlyRow() const
    {
        require(rows.size() == 1, "one line");
        return rows.front();
    }
};

class ModelBuilder {
public:
    void add(const Entry& entry)
    {
        const std::vector<Vec3>& rows = entry.rows;
        if (entry.keyword == "boundingbox") {
            entry.require(rows.size() == 2, "two lines"); // the view is fitted to the shapes
        } else if (entry.keyword == "viewpoint") {
            model.viewpoint = entry.onlyRow();
        } else if (entry.keyword == "ambientlight") {
            model.ambient = entry.onlyRow();
        } else if (entry.keyword == "color") {
            colour_ = entry.onlyRow();
        } else if (entry.keyword == "lightsources") {
            entry.require(!rows.empty() && rows.size() % 2 == 0, "pairs of lines");
            // A later list replaces the earlier one. Four rows make two lights, with directions in
            // rows 0 and 2 and colours in rows 1 and 3.
            model.lights.clear();
            for (std::size_t i = 0; i < rows.size(); i += 2)
                model.lights.push_back({rows[i], rows[i + 1]});
        } else if (entry.keyword == "line") {
            entry.require(rows.size() == 2, "two lines");
            addShape(rows);
        } else if (entry.keyword == "polygon") {
            entry.require(rows.size() >= 3, "three or more lines");
            addShape(rows);
        } else {
            throw ReadError(entry.line, "this is neither a keyword nor three numbers.");
        }
    }

    Model model;

private:
    void addShape(const std::vector<Vec3>& vertices)
    {
        model.shapes.push_back({vertices, colour_});
        // The vertices suffice, since a line or flat facet between points of a sphere stays inside
        // it. A vertex at (3, 4, 0) makes the radius at least 5.
        for (const Vec3 vertex : vertices)
            model.radius = std::max(model.radius, norm(vertex));
    }

    Colour colour_{1, 1, 1};
};

} // namespace

Model readModel(std::istream& stream)
{
    LineReader lines(stream);
    // An empty stream yields no line, which also differs from the header and is refused.
    if (lines.next() != "% Graphics3D objects")
        lines.fail("a scene must begin with \"% Graphics3D objects\".");

    std::vector<Entry> entries;
    while (const std::optional<std::string> line = lines.next()) {
        const std::vector<std::string_view> words = wordsOf(*line);
        const auto number = [&](int i) { return lines.checkedSingle(lines.toNumber(words[i])); };
        if (words.empty() || words[0].starts_with('%'))
            continue;
        // A single word is taken as a keyword unseen, even "5"; ModelBuilder refuses the unknown
        // ones. Three numbers before the first keyword fail below, having no entry to join.
        if (words.size() == 1)
            entries.push_back({std::string(words[0]), lines.line(), {}});
        else if (words.size() == 3 && !entries.empty())
            entries.back().rows.push_back({number(0), number(1), number(2)});
        else
            lines.fail("a keyword, or three numbers under one, must stand here.");
    }

    ModelBuilder builder;
    for (const Entry& entry : entries)
        builder.add(entry);
    if (builder.model.shapes.empty())
        lines.fail("the scene holds nothing to draw.");
    return std::move(builder.model);
}

} // namespace lumeno::viewer
