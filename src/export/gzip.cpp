#include "export/scenes.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace lumeno {

std::string gzip(std::string_view data)
{
    constexpr int gzipWindow = MAX_WBITS + 16; // the 16 asks for the gzip wrapper
    constexpr int memoryLevel = 8;

    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindow, memoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();

    // With room for the bound, one call is sure to finish the stream.
    std::string packed(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

} // namespace lumeno
