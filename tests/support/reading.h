#pragma once

// What the tests of readers have in common.

#include "shared/text_reader.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace lumeno::test {

inline std::string example(const std::string& name)
{
    std::ostringstream text;
    text << std::ifstream(EXAMPLES_FOLDER "/" + name, std::ios::binary).rdbuf();
    return text.str();
}

inline std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

/// The text, whose lines end in LF, with another line end in place of each.
inline std::string withLineEnd(const std::string& text, const std::string& end)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? end : std::string(1, c);
    return result;
}

/// The text, which is ASCII, in UTF-16 or UTF-32 (`bits`): little- and big-endian, each without
/// and with a byte-order mark.
inline std::vector<std::string> inUnicode(const std::string& text, int bits = 16)
{
    const std::string padding(bits / 8 - 1, '\0');
    std::vector<std::string> texts;
    for (const bool bigEndian : {false, true}) {
        std::string units;
        for (const char c : text)
            units += bigEndian ? padding + c : c + padding;
        texts.push_back(units);
        const std::string markPadding = padding.substr(1);
        texts.push_back((bigEndian ? markPadding + "\xFE\xFF" : "\xFF\xFE" + markPadding) + units);
    }
    return texts;
}

template <class Reader>
auto readText(Reader reader, const std::string& text)
{
    std::istringstream stream(text);
    return reader(stream);
}

/// Why a reader refuses a text, or nothing if it reads it.
template <class Reader>
std::string refusal(Reader reader, const std::string& text)
{
    try {
        readText(reader, text);
        return "";
    } catch (const ReadError& error) {
        return error.what();
    }
}

/// The line at which a reader refuses a text, or 0 if it reads it.
template <class Reader>
int refusedLine(Reader reader, const std::string& text)
{
    try {
        readText(reader, text);
        return 0;
    } catch (const ReadError& error) {
        return error.line();
    }
}

} // namespace lumeno::test
