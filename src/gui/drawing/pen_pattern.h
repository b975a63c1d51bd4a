// Pen patterns: 8 by 8 pixels, one byte a row from the top, the most significant bit leftmost.
// A pixel whose bit is set takes the high colour, the others the low colour. Patterns are laid
// from the view's origin, so neighbouring shapes line up.
#pragma once
#include <QBrush>
#include <QColor>
#include <array>
#include <cstdint>
#include <string>

using PenPattern = std::array<std::uint8_t, 8>;

namespace patterns {
constexpr PenPattern solid_high = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
constexpr PenPattern solid_low = {};
constexpr PenPattern checkered = {0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55};
}  // namespace patterns

// The pattern that `draw set` names: "HighSolidFill", "LowSolidFill" or "CheckeredFill" (the first
// found, ignoring case), else eight groups of three decimal digits, one a byte, where a group that
// is not three digits gives 0 and a larger number than 255 gives 255.
PenPattern parse_pattern(const std::string& text);

// The brush that paints the pattern in the two colours; a plain colour for the solid ones.
QBrush pattern_brush(const PenPattern& pattern, const QColor& high, const QColor& low);
