// Payloads and key texts arrive in Base64: decoding takes nothing it should refuse and gives
// back exactly the bytes that were encoded.
#include "platform/codec/Base64.h"
#include "FuzzTarget.h"

FUZZ_TARGET(base64) {
    const auto strict = platform::base64Decode(input);
    const auto unpadded = platform::base64DecodeUnpadded(input);
    if (strict) {
        fuzz::check(input.size() % 4 == 0, "strict text is whole groups");
        fuzz::check(unpadded == strict, "what decodes strictly decodes the same without the padding rule");
        fuzz::check(platform::base64Decode(platform::base64Encode(*strict)) == strict,
                    "decoded bytes encode to a text of the same bytes");
    }
    if (unpadded) {
        fuzz::check(unpadded->size() <= input.size() * 3 / 4, "six bits a symbol");
    }
    fuzz::check(platform::base64Decode(platform::base64Encode(input)) == std::string(input),
                "encoded bytes decode to themselves");
}
