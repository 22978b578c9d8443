// The code page both ways: 8-bit text read as the game shows it and written back as qset
// writes it comes back the same, and UTF-8 that qset can write reads back as it was.
#include "authoring/Cp1252Encoder.h"
#include "FuzzCheck.h"
#include "questions/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
using namespace quandrix;

// The five bytes the code page leaves undefined, which read as U+FFFD.
bool undefinedByte(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void decodeThenEncode(std::string_view bytes) {
    const std::string utf8 = cp1252ToUtf8(bytes);
    fuzz::require(fuzz::isValidUtf8(utf8), "decoded text is not valid UTF-8");
    const qset::Cp1252Text back = qset::utf8ToCp1252(utf8);
    bool undefined = false;
    for (char c : bytes)
        undefined = undefined || undefinedByte(static_cast<unsigned char>(c));
    if (undefined) {
        fuzz::require(!back.ok() && back.error.find("U+FFFD") != std::string::npos,
                      "an undefined byte was not refused as U+FFFD", back.error);
        return;
    }
    fuzz::require(back.ok(), "a decoded text does not encode", back.error);
    fuzz::require(back.bytes == bytes, "decode and encode do not give back the bytes");
}

void encodeThenDecode(std::string_view utf8) {
    const qset::Cp1252Text bytes = qset::utf8ToCp1252(utf8);
    if (!bytes.ok()) {
        fuzz::require(fuzz::isValidUtf8(bytes.error), "the refusal is not valid UTF-8", bytes.error);
        return;
    }
    fuzz::require(fuzz::isValidUtf8(utf8), "text that is not UTF-8 was encoded");
    fuzz::require(bytes.bytes.size() <= utf8.size(), "encoding made the text longer");
    fuzz::require(cp1252ToUtf8(bytes.bytes) == utf8, "encode and decode do not give back the text");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    decodeThenEncode(input);
    encodeThenDecode(input);
    return 0;
}
