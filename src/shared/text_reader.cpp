#include "shared/text_reader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace lumeno {
namespace {

constexpr char blanks[] = " \t";
constexpr auto npos = std::string::npos;

/// A word fit to be shown in a message, whatever bytes the file held.
std::string quotedWord(std::string_view word)
{
    constexpr std::size_t longest = 30;
    std::string text(word.substr(0, longest));
    std::ranges::replace_if(
        text, [](char c) { return c < ' ' || c > '~'; }, '?');
    return '"' + text + (word.size() > longest ? "...\"" : "\"");
}

/// How a size is told in a message: "4 KB", "16 MB".
std::string sizeText(std::size_t bytes)
{
    constexpr std::size_t kilo = 1024;
    if (bytes % (kilo * kilo) == 0)
        return std::to_string(bytes / kilo / kilo) + " MB";
    if (bytes % kilo == 0)
        return std::to_string(bytes / kilo) + " KB";
    return std::to_string(bytes) + " bytes";
}

/// UTF-16 and UTF-32 give each character of ASCII NUL bytes, so one lies in the first line, or
/// just after it should that line be empty.
void refuseWideText(std::string_view firstLine, int nextByte)
{
    constexpr char plainText[] = ", but must be plain text in ASCII or UTF-8.";
    const auto startsWith = [&](std::string_view mark) { return firstLine.starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xFF\xFE\0\0"sv) || startsWith("\0\0\xFE\xFF"sv))
        throw ReadError(1, std::string("the file is in UTF-32") + plainText);
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF"))
        throw ReadError(1, std::string("the file is in UTF-16") + plainText);
    if (firstLine.find('\0') != npos || nextByte == '\0') {
        throw ReadError(
            1, std::string(
                   "the file holds NUL bytes, as text in UTF-16 or UTF-32 and binary files do") +
                   plainText);
    }
}

} // namespace

ReadError::ReadError(int line, const std::string& reason)
    : std::runtime_error("Line " + std::to_string(line) + ": " + reason), line_(line)
{
}

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(blanks); start != npos;) {
        const std::size_t end = text.find_first_of(blanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return words;
}

std::optional<std::string> LineReader::next()
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

    std::streambuf& input = *stream_.rdbuf();
    std::string text;
    try {
        if (!takeLine(input, text))
            return std::nullopt;
        if (++line_ == 1)
            refuseWideText(text, input.sgetc());
    } catch (const std::ios_base::failure&) { // how a file's buffer reports a failed read
        throw ReadError(line_ + 1, "the line cannot be read.");
    }
    if (text.size() > longestLine_)
        fail("the line runs on beyond " + sizeText(longestLine_) + " without a line end.");
    if (line_ == 1 && text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return text;
}

// A run of CRs before an LF is one line end, as a file converted twice has them. In a file
// without LFs, each CR ends a line. A run is counted to its end, however long, as only an LF after
// it tells which it is; a line is not taken beyond the longest.
bool LineReader::takeLine(std::streambuf& input, std::string& text)
{
    constexpr auto endOfInput = std::char_traits<char>::eof();

    if (blankLinesDue_ > 0) {
        --blankLinesDue_;
        return true;
    }
    for (int c = input.sbumpc(); c != endOfInput; c = input.sbumpc()) {
        if (c == '\n')
            return true;
        if (c == '\r') {
            std::size_t carriageReturns = 1;
            for (; input.sgetc() == '\r'; input.sbumpc())
                ++carriageReturns;
            if (input.sgetc() == '\n')
                input.sbumpc();
            else
                blankLinesDue_ = carriageReturns - 1;
            return true;
        }
        if (text.size() > longestLine_) // the rest does not matter
            return true;
        text.push_back(char(c));
    }
    return !text.empty();
}

std::string LineReader::nextOf(int total)
{
    std::optional<std::string> text = next();
    if (!text) {
        throw ReadError(line_ + 1, "the file ends after " + std::to_string(line_) + " of its " +
                                       std::to_string(total) + " lines.");
    }
    return std::move(*text);
}

void LineReader::fail(const std::string& reason) const
{
    throw ReadError(std::max(line_, 1), reason);
}

double LineReader::toNumber(std::string_view word, Notation notation) const
{
    const std::optional<double> value = parseNumber(word, notation);
    if (!value)
        fail(quotedWord(word) + " is not a finite number.");
    return *value;
}

double LineReader::checkedSingle(double value) const
{
    if (!fitsSingle(value))
        fail("a value is too large.");
    return value;
}

std::string_view ItemReader::peekText()
{
    findItem();
    std::string_view item = std::string_view(line_).substr(position_);
    item = item.substr(0, item.find(','));
    return item.substr(0, item.find_last_not_of(blanks) + 1);
}

std::string ItemReader::text()
{
    return take(peekText().size());
}

std::string ItemReader::word()
{
    findItem();
    return take(std::min(line_.find_first_of(" \t,", position_), line_.size()) - position_);
}

double ItemReader::number()
{
    const std::string item = word();
    return item.empty() ? 0 : lines_.toNumber(item, Notation::Fortran);
}

float ItemReader::single()
{
    return float(lines_.checkedSingle(number()));
}

int ItemReader::integer()
{
    return toInteger(number());
}

int ItemReader::toInteger(double value) const
{
    const int whole = roundToEven(value);
    if (!std::in_range<std::int16_t>(whole))
        fail(plainText(value) + " is outside the range -32768 to 32767.");
    return whole;
}

void ItemReader::findItem()
{
    if (position_ == npos) {
        std::optional<std::string> next = lines_.next();
        if (!next)
            fail("the file ends too early.");
        line_ = std::move(*next);
        position_ = 0;
        if (refusesBlankLines_ && line_.find_first_not_of(blanks) == npos)
            fail("a blank line must not stand among the records.");
    }
    position_ = std::min(line_.find_first_not_of(blanks, position_), line_.size());
}

/// Takes an item together with the separator after it.
std::string ItemReader::take(std::size_t length)
{
    std::string item = line_.substr(position_, length);
    position_ = line_.find_first_not_of(blanks, position_ + length);
    if (position_ != npos && line_[position_] == ',')
        position_ = line_.find_first_not_of(blanks, position_ + 1);
    return item;
}

} // namespace lumeno
