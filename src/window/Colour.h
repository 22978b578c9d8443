#pragma once

#include <cstdint>

namespace quandrix {

// Colours are 0xBBGGRR; a value 0x800000nn names a system colour that the view resolves.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour yellow = 0x00FFFF;
inline constexpr Colour blue = 0xFF0000;
inline constexpr Colour darkGreen = 0x004000;
inline constexpr Colour black = 0x000000;
inline constexpr Colour nearBlack = 0x000001; // Extra Bonus/Pass squares and places past the board's end
inline constexpr Colour purple = 0x800080;
inline constexpr Colour darkRed = 0x000080;
inline constexpr Colour darkBlue = 0x800000;
inline constexpr Colour markerRed = 0x0000C0;
inline constexpr Colour windowBackground = 0x80000005;
inline constexpr Colour windowText = 0x80000008;
inline constexpr Colour buttonFace = 0x8000000F;

inline constexpr bool isSystem(Colour c) { return (c & 0x80000000u) != 0; }
} // namespace colours

} // namespace quandrix
