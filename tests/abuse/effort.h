#pragma once

#include <cstdlib>

namespace lumeno::test {

/// A number from the environment, for long runs by hand, or else the one that CI uses.
inline int setting(const char* variable, int usual)
{
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : usual;
}

} // namespace lumeno::test
