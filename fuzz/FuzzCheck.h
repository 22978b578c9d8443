#pragma once

#include <string_view>

namespace quandrix::fuzz {

// Stops the run with the broken invariant's description; libFuzzer keeps the input.
[[noreturn]] void broken(std::string_view what, std::string_view detail = {});

// Checks that must hold for every input.
inline void require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds)
        broken(what, detail);
}

bool isValidUtf8(std::string_view text);

// Whether a message is safe on a terminal: valid UTF-8 without control characters.
bool isPrintableMessage(std::string_view text);

// Every message of a list printable.
template <typename Messages> void requirePrintable(const Messages& messages) {
    for (const auto& message : messages)
        require(isPrintableMessage(message), "a message is not printable", message);
}

} // namespace quandrix::fuzz
