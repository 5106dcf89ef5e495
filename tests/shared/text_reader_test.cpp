#include "support/reading.h"

#include <gmock/gmock.h>

namespace lumeno::test {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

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

} // namespace

TEST(LineReader, EndsALineAtLfCrLfOrALoneCr)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"a\r\r\nb\r", {"a", "", "b"}},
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
}

TEST(LineReader, RefusesUtf16AndWhatCannotBeRead)
{
    for (const char* text : {"1\n2\n", "\n1\n", "\r\n1\n"}) {
        for (const std::string& utf16 : inUtf16(text)) {
            const std::string reason = refusal(linesOf, utf16);
            EXPECT_THAT(reason, StartsWith("Line 1: "));
            EXPECT_THAT(reason, HasSubstr("UTF-16"));
            EXPECT_THAT(reason, HasSubstr("must be plain text in ASCII or UTF-8."));
        }
    }

    std::ifstream folder(EXAMPLES_FOLDER, std::ios::binary);
    EXPECT_EQ(refusal([&](std::istream&) { return linesOf(folder); }, ""),
              "Line 1: the line cannot be read.");
}

} // namespace lumeno::test
