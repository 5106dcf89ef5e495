#include "export/scenes.h"

namespace lumeno {
namespace {

/// A file name as a relative URL that is also safe inside an HTML attribute.
std::string escaped(std::string_view name)
{
    constexpr std::string_view special = "\"'#%&<>?:\\`";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";

    std::string url;
    for (const unsigned char c : name) {
        const bool leadingBlank = c == ' ' && url.empty();
        if (c < ' ' || c > '~' || leadingBlank || special.find(char(c)) != special.npos)
            url += {'%', hexDigits[c / 16], hexDigits[c % 16]};
        else
            url += char(c);
    }
    return url;
}

} // namespace

std::string scenePage(std::string_view sceneName)
{
    return R"(<html><body leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">)"
           "\r\n"
           R"(<embed src=")" +
           escaped(sceneName) +
           R"(" width="100%" height="100%"> </embed></html>)"
           "\r\n";
}

} // namespace lumeno
