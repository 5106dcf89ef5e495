#pragma once

#include "shared/number_text.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumeno {

/// Why an input file was refused, and where.
class ReadError : public std::runtime_error {
public:
    ReadError(int line, const std::string& reason);

    int line() const { return line_; }

private:
    int line_;
};

/// The parts of a text between blanks and tabs.
std::vector<std::string_view> wordsOf(std::string_view text);

/// Reads lines that end in LF, in CRs and an LF, or in a lone CR, passing over a leading
/// byte-order mark of UTF-8. A file in UTF-16 or UTF-32 is a ReadError, and so is a line longer
/// than the longest that the file needs, which is not read whole.
class LineReader {
public:
    /// Lines of one record each need far less.
    static constexpr std::size_t recordLine = 4 * 1024; // bytes

    explicit LineReader(std::istream& stream, std::size_t longestLine = recordLine)
        : stream_(stream), longestLine_(longestLine)
    {
    }

    /// The next line without its ending, or nothing at the end of the file.
    std::optional<std::string> next();

    /// The next line of a file that must have `total` lines.
    std::string nextOf(int total);

    /// The number of the line read last.
    int line() const { return line_; }

    /// Throws a ReadError for that line.
    [[noreturn]] void fail(const std::string& reason) const;

    /// The value of a word that must be a finite number.
    double toNumber(std::string_view word, Notation notation = Notation::Plain) const;

    /// A value that must fit single precision.
    double checkedSingle(double value) const;

private:
    bool takeLine(std::streambuf& input, std::string& text);

    std::istream& stream_;
    std::size_t longestLine_;
    int line_ = 0;
    std::size_t blankLinesDue_ = 0; ///< from CRs that were taken together
};

/// Reads items that are separated by a comma, a line end, or a comma and the line end after it;
/// numbers also by blanks alone. Numbers may be in Fortran's notation, and an empty item, such as a
/// blank line, counts as 0. Reading past the end is a ReadError.
class ItemReader {
public:
    /// Records may share a line, so that a whole file of the largest structure fits on one.
    static constexpr std::size_t itemsLine = 16 * 1024 * 1024; // bytes

    explicit ItemReader(std::istream& stream) : lines_(stream, itemsLine) {}

    /// Makes every blank line from here on a ReadError.
    void refuseBlankLines() { refusesBlankLines_ = true; }

    /// The text up to the next comma or line end, less the blanks around it, without taking it.
    std::string_view peekText();
    std::string text();

    /// Like text(), but a blank ends it too.
    std::string word();

    double number();
    float single();

    /// A number rounded to a whole one, from -32768 to 32767.
    int integer();
    int toInteger(double value) const;

    int line() const { return lines_.line(); }
    [[noreturn]] void fail(const std::string& reason) const { lines_.fail(reason); }

private:
    void findItem();
    std::string take(std::size_t length);

    LineReader lines_;
    std::string line_;
    std::size_t position_ = std::string::npos; ///< npos once the line is used up
    bool refusesBlankLines_ = false;
};

} // namespace lumeno
