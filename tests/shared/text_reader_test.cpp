#include "support/reading.h"

#include <gmock/gmock.h>

namespace lumeno::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Hands its text out one byte at a time, so that a CR LF is split between two reads.
class ByteByByte : public std::streambuf {
public:
    explicit ByteByByte(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (next_ == text_.size())
            return traits_type::eof();
        char* byte = text_.data() + next_++;
        setg(byte, byte, byte + 1);
        return traits_type::to_int_type(*byte);
    }

private:
    std::string text_;
    std::size_t next_ = 0;
};

std::vector<std::string> linesOf(std::istream& stream)
{
    LineReader reader(stream);
    std::vector<std::string> lines;
    while (std::optional<std::string> line = reader.next())
        lines.push_back(*line);
    return lines;
}

/// Reads a file that must have `total` lines.
auto linesUpTo(int total)
{
    return [=](std::istream& stream) {
        LineReader reader(stream);
        for (int i = 0; i < total; ++i)
            reader.nextOf(total);
    };
}

/// Reads every word of every line as a number.
void numbersOnLines(std::istream& stream)
{
    LineReader reader(stream);
    while (const std::optional<std::string> line = reader.next()) {
        for (const std::string_view word : wordsOf(*line))
            reader.toNumber(word);
    }
}

/// Reads that many items in one way, as the readers of files do.
template <class Item>
auto itemsOf(int count, Item (ItemReader::*read)(), bool refusingBlankLines = false)
{
    return [=](std::istream& stream) {
        ItemReader items(stream);
        if (refusingBlankLines)
            items.refuseBlankLines();
        for (int i = 0; i < count; ++i)
            (items.*read)();
    };
}

} // namespace

TEST(LineReader, EndsALineAtLfAtCrsAndLfOrAtALoneCr)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"a\r\r\nb\r\r\r\nc", {"a", "b", "c"}}, // as a file converted twice, or thrice
        {"a\r\rb\r\r", {"a", "", "b", ""}},     // without LFs, every CR ends a line
        {"\r\n\n\r\r", {"", "", "", ""}},
        {"\xEF\xBB\xBF"
         "a\r",
         {"a"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        std::istringstream whole(text);
        EXPECT_THAT(linesOf(whole), ElementsAreArray(lines));
        ByteByByte buffer(text);
        std::istream byteByByte(&buffer);
        EXPECT_THAT(linesOf(byteByByte), ElementsAreArray(lines));
    }

    // A run of CRs is one line end however long it is, even beyond the longest line.
    for (const std::size_t run : {4200, 20'000}) {
        const std::string crs(run, '\r');
        std::istringstream beforeLf("a" + crs + "\nb" + crs + "\n");
        EXPECT_THAT(linesOf(beforeLf), ElementsAre("a", "b")) << run;
        std::istringstream withoutLf("a" + crs + "b");
        EXPECT_EQ(linesOf(withoutLf).size(), run + 1) << run;
    }
}

TEST(LineReader, RefusesUnicodeOtherThanUtf8AndWhatCannotBeRead)
{
    const std::string withNulBytes =
        "Line 1: the file holds NUL bytes, as text in UTF-16 or UTF-32 and binary files do, but "
        "must be plain text in ASCII or UTF-8.";
    for (const int bits : {16, 32}) {
        const std::string inUnicodeText = "Line 1: the file is in UTF-" + std::to_string(bits) +
                                          ", but must be plain text in ASCII or UTF-8.";
        for (const char* text : {"1\n2\n", "\n1\n", "\r\n1\n"}) {
            const std::vector<std::string> texts = inUnicode(text, bits);
            for (std::size_t i = 0; i < texts.size(); ++i) { // every other one has a mark
                EXPECT_EQ(refusal(linesOf, texts[i]), i % 2 ? inUnicodeText : withNulBytes)
                    << bits << ' ' << i;
            }
        }
    }
    // UTF-16 would show in the first line, so a NUL byte further on is left to the readers
    EXPECT_EQ(refusal(linesOf, std::string("1\n2\0\n", 5)), "");

    std::ifstream folder(EXAMPLES_FOLDER, std::ios::binary);
    EXPECT_EQ(refusal([&](std::istream&) { return linesOf(folder); }, ""),
              "Line 1: the line cannot be read.");
}

TEST(TextReaders, RefuseEachBadLineOrItemWithItsLine)
{
    struct Row {
        std::function<void(std::istream&)> reader;
        std::string text;
        std::string message; ///< empty for a text that is read
    };
    const auto number = &ItemReader::number;
    const std::string longWord = "123456789-123456789-123456789-x";
    const Row rows[] = {
        {linesUpTo(3), "1\n2\n", "Line 3: the file ends after 2 of its 3 lines."},
        {linesUpTo(3), "", "Line 1: the file ends after 0 of its 3 lines."},
        {linesUpTo(3), "1\n2\n\n", ""},
        {numbersOnLines, "0.5 -2e3\n7 1,5\n", "Line 2: \"1,5\" is not a finite number."},
        {numbersOnLines, "1\n1e999", "Line 2: \"1e999\" is not a finite number."},
        {numbersOnLines, "0.5\n" + longWord,
         "Line 2: \"" + longWord.substr(0, 30) + "...\" is not a finite number."},
        {numbersOnLines, longWord.substr(1),
         "Line 1: \"" + longWord.substr(1) + "\" is not a finite number."},
        {numbersOnLines, "2\x01\xC3\xA9", "Line 1: \"2???\" is not a finite number."},
        {itemsOf(2, &ItemReader::single), "1,-3.5e38", "Line 1: a value is too large."},
        {itemsOf(2, &ItemReader::single), "3.5e38\n1", "Line 1: a value is too large."},
        {itemsOf(2, &ItemReader::single), "-3.4e38, 3.4e38", ""},
        {itemsOf(1, &ItemReader::integer), "32767.5",
         "Line 1: 32767.5 is outside the range -32768 to 32767."},
        {itemsOf(1, &ItemReader::integer), "-32769",
         "Line 1: -32769 is outside the range -32768 to 32767."},
        {itemsOf(2, &ItemReader::integer), "32766.5,-32768.5", ""}, // halves go to the even one
        {itemsOf(3, number), "1,2", "Line 1: the file ends too early."},
        {itemsOf(3, number), "1\n2,\n", "Line 2: the file ends too early."},
        {itemsOf(1, number), "", "Line 1: the file ends too early."},
        {itemsOf(3, number), "1\n\n2", ""}, // a blank line is an item of 0
        {itemsOf(3, number, true), "1\n \t\n2",
         "Line 2: a blank line must not stand among the records."},
        {itemsOf(1, number, true), "\n", "Line 1: a blank line must not stand among the records."},
        // a file without line ends is refused as soon as a line is longer than any it needs
        {numbersOnLines, "1\n" + std::string(LineReader::recordLine, ' '), ""},
        {numbersOnLines, "1\n" + std::string(LineReader::recordLine + 1, '1') + "\n",
         "Line 2: the line runs on beyond 4 KB without a line end."},
        {itemsOf(300'000, number), repeated("1,", 300'000), ""}, // records may share a line
        {itemsOf(1, number), std::string(ItemReader::itemsLine + 1, ' '),
         "Line 1: the line runs on beyond 16 MB without a line end."},
    };
    for (const auto& [reader, text, message] : rows)
        EXPECT_EQ(refusal(reader, text), message) << text;
}

} // namespace lumeno::test
