#pragma once

// What the tests of readers have in common.

#include "shared/text_reader.h"

#include <fstream>
#include <sstream>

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

template <class Reader>
auto readText(Reader reader, const std::string& text)
{
    std::istringstream stream(text);
    return reader(stream);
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
