/*
 * Inflates and deflates whole buffers through zlib's streaming interface. Each loop refills the
 * input once the last slice is used up, lets zlib write into a scratch buffer and appends what
 * came out to the result. All state is local to the call, so calls do not affect one another.
 */
#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace platform {
namespace {

// The scratch buffer is a local array, so this is also stack space that each call needs.
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

// zlib counts in 32-bit units; larger inputs are fed in slices.
uInt sliceLength(std::size_t remaining) {
    return static_cast<uInt>(std::min<std::size_t>(remaining, std::numeric_limits<uInt>::max()));
}

}  // namespace

std::optional<std::string> zlibInflate(std::string_view compressed, std::size_t maxOutputBytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    std::string output;
    std::array<unsigned char, kChunkBytes> chunk;
    const auto* next = reinterpret_cast<const Bytef*>(compressed.data());
    std::size_t remaining = compressed.size();
    int status = Z_OK;
    bool ok = true;
    while (ok && status != Z_STREAM_END) {
        // Input left from the last turn must be used up first; setting next_in sooner would drop
        // unread bytes.
        if (stream.avail_in == 0) {
            if (remaining == 0) {
                ok = false;  // the stream ends early
                break;
            }
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = sliceLength(remaining);
            next += stream.avail_in;
            remaining -= stream.avail_in;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            ok = false;  // damaged data, a preset dictionary, or no progress possible
            break;
        }
        std::size_t produced = chunk.size() - stream.avail_out;
        // Comparing with the room left avoids a sum that could overflow. With a limit of 100000
        // and 65536 bytes already held, this turn may add 34464.
        if (produced > maxOutputBytes - output.size()) {
            ok = false;
            break;
        }
        output.append(reinterpret_cast<const char*>(chunk.data()), produced);
    }
    // Each way out of the loop passes here, so zlib's memory is released on failure too.
    inflateEnd(&stream);
    if (!ok) {
        return std::nullopt;
    }
    return output;
}

std::string zlibDeflate(std::string_view bytes) {
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::string output;
    std::array<unsigned char, kChunkBytes> chunk;
    const auto* next = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t remaining = bytes.size();
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0 && remaining > 0) {
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = sliceLength(remaining);
            next += stream.avail_in;
            remaining -= stream.avail_in;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        // Z_FINISH is given from the turn that hands over the last slice until zlib reports the
        // end. Empty input gets it at once and still yields a complete stream.
        status = deflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) {
            break;
        }
        output.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return output;
}

}  // namespace platform
