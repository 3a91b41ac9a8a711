/*
 * Converts byte strings between raw, Base64, zlib and Blowfish forms, with zlib and nettle doing
 * the compression and the cipher. The functions keep no state between calls and can be used in any
 * order. Those that can be given unusable input answer with an empty optional instead of throwing,
 * so a caller has to test the result; an empty string is a valid result and differs from it.
 */
#include "Codec.h"

#include <nettle/blowfish.h>
#include <zlib.h>

#include <array>
#include <cstdint>

namespace practice::codec {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

std::optional<blowfish_ctx> blowfishKey(std::string_view key) {
    // The length is checked before nettle sees the key; both Blowfish functions rely on this for
    // refusing a bad key.
    if (key.size() < BLOWFISH_MIN_KEY_SIZE || key.size() > BLOWFISH_MAX_KEY_SIZE)
        return std::nullopt;
    blowfish_ctx ctx{};
    // Nettle reports weak keys but has set them up all the same; the key is a setting, not ours to refuse.
    blowfish_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
    return ctx;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Going through uint8_t matters where char is signed: a byte of 0x80 or more would
        // otherwise spread ones over the higher bits.
        const uint32_t v =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    // One byte is left: "A" (65) gives the sextets 16 and 16, so "QQ" and two padding signs.
    if (i + 1 == bytes.size()) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    size_t padding = 0;
    while (padding < 2 && !text.empty() && text.back() == '=') {
        text.remove_suffix(1);
        ++padding;
    }
    // One character over a multiple of four carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    // Padding may be missing altogether, but what is there must complete the group: "QQ" and
    // "QQ==" pass, "QQ=" does not.
    if (padding > 0 && (text.size() + padding) % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int v = sextet(c);
        if (v < 0)
            return std::nullopt;
        // At most 12 bits are pending at a time, so the mask drops only bits already written out.
        // Bits left over at the end are discarded: "QQ" holds 12, of which 8 make the byte.
        buffer = (buffer << 6 | uint32_t(v)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char(buffer >> bits & 0xFF);
        }
    }
    return out;
}

std::string deflate(std::string_view bytes) {
    // compressBound is the worst case for this length. `size` goes in as the room available and
    // comes back as the bytes written, which the resize below trims to.
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              uLong(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

std::optional<std::string> inflate(std::string_view stream) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = uInt(stream.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    // Each pass empties up to 16384 bytes into `out`. A stream that is cut short stops making
    // progress, which zlib reports as Z_BUF_ERROR, and the loop ends.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = uInt(chunk.size());
        // The leading :: picks zlib's function; the plain name would find the one being defined
        // here.
        status = ::inflate(&z, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    // Output gathered before a failure is thrown away: only a stream that reached its end and
    // matched its checksum counts.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

std::optional<std::string> blowfishEncrypt(std::string_view plain, std::string_view key) {
    auto ctx = blowfishKey(key);
    if (!ctx)
        return std::nullopt;
    std::string padded(plain);
    // The padding is 1 to 8 bytes, each holding the count: 5 bytes get three 3s, and 8 bytes get a
    // whole extra block of 8s, so that decryption can always tell padding from data.
    const size_t pad = BLOWFISH_BLOCK_SIZE - plain.size() % BLOWFISH_BLOCK_SIZE;
    padded.append(pad, char(pad));
    std::string out(padded.size(), '\0');
    blowfish_encrypt(&*ctx, padded.size(), reinterpret_cast<uint8_t*>(out.data()),
                     reinterpret_cast<const uint8_t*>(padded.data()));
    return out;
}

std::optional<std::string> blowfishDecrypt(std::string_view cipher, std::string_view key) {
    auto ctx = blowfishKey(key);
    // The empty case has to be refused here, because the last byte is read below.
    if (!ctx || cipher.empty() || cipher.size() % BLOWFISH_BLOCK_SIZE != 0)
        return std::nullopt;
    std::string out(cipher.size(), '\0');
    blowfish_decrypt(&*ctx, cipher.size(), reinterpret_cast<uint8_t*>(out.data()),
                     reinterpret_cast<const uint8_t*>(cipher.data()));
    const size_t pad = uint8_t(out.back());
    // With pad at most 8 and at least one whole block present, the subtraction below cannot wrap.
    if (pad == 0 || pad > BLOWFISH_BLOCK_SIZE)
        return std::nullopt;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (uint8_t(out[i]) != pad)
            return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

}  // namespace practice::codec
