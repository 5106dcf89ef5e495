/*
 * Reads the solver's pattern files, one value or point per line, and turns plane tables into
 * curves. Plane files are read leniently and judged as a whole at the end, while the points are
 * checked line by line because their text is passed on as it stands.
 */
#include "datafiles/pattern_files.h"

#include "shared/number_text.h"
#include "shared/text_reader.h"

namespace lumeno {
namespace {

/// The line is copied into scene files, so it must hold nothing that they could take as content.
void checkPointLine(const LineReader& lines, std::string_view line)
{
    // For a blank line the search gives npos, and npos + 1 is 0, so the line becomes empty and
    // fails the word count below.
    line = line.substr(0, line.find_last_not_of(" \t") + 1);
    if (line.ends_with(','))
        line.remove_suffix(1);

    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() != 3)
        lines.fail("a point must be three numbers, with at most one comma after them.");
    // The numbers themselves are dropped; the calls are made for the errors they raise.
    for (const std::string_view word : words)
        lines.checkedSingle(lines.toNumber(word));
}

} // namespace

PerPlane<PlaneTable> readPlaneFile(std::istream& stream)
{
    constexpr int total = 3 * std::tuple_size_v<PlaneTable>;

    LineReader lines(stream);
    PerPlane<PlaneTable> tables;
    int numberLines = 0;
    int binaryLines = 0; // in a binary file, a few lines begin with a digit by chance
    for (PlaneTable& table : tables) {
        for (double& value : table) {
            const std::string line = lines.nextOf(total);
            const std::optional<double> number = leadingNumber(line, Notation::Fortran);
            // A line without a leading number counts as 0 and does not stop the reading.
            value = float(lines.checkedSingle(number.value_or(0)));
            numberLines += number.has_value();
            binaryLines += line.find('\0') != line.npos;
        }
    }
    // A tie is refused too, so a file without any numbers fails with 0 against 0.
    if (numberLines <= binaryLines)
        throw ReadError(1, "the file must be plain text whose lines each begin with a number.");
    return tables;
}

std::vector<std::string> readPointFile(std::istream& stream)
{
    constexpr int total = sphereGridRows * sphereGridColumns;

    LineReader lines(stream);
    std::vector<std::string> points;
    for (int k = 0; k < total; ++k) {
        std::string line = lines.nextOf(total);
        // The last column repeats the row's first point, so that the row closes exactly. The
        // file's own line there is read but neither checked nor used.
        if (const int column = k % sphereGridColumns; column == sphereGridColumns - 1)
            line = points[k - column];
        else
            checkPointLine(lines, line);
        points.push_back(std::move(line));
    }
    return points;
}

PerPlane<Curve> tableCurves(const PerPlane<PlaneTable>& tables, bool measured)
{
    PerPlane<Curve> curves;
    for (const Plane plane : mainPlanes)
        curves[plane] = plotOrder(plane, std::span(tables[plane]).first(measured ? 40 : 360));
    return curves;
}

} // namespace lumeno
