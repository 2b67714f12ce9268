#include "platform/Palette.h"

#include <algorithm>
#include <cmath>

namespace platform {

// 0-7 follow the classic digital order (black, blue, red, magenta, green, cyan, yellow, white),
// 8-15 are their variants. The tones are pinned by the text-on-fill pairs the drills draw:
// the fills 2, 3, 4, 5 and 10 sit just above the luminance that still reads on black, and the
// texts drawn over them (7, 9, 13, 15) are near-white, so both sides reach a contrast of 4.5.
// Colour 5 is text on 0 and on 8 and a fill under 13; that chain leaves 8 no room above black.
const std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},        // 0 black
    {100, 100, 255},  // 1 blue
    {236, 0, 0},      // 2 red
    {207, 0, 207},    // 3 magenta
    {0, 137, 0},      // 4 green
    {0, 131, 131},    // 5 cyan (teal)
    {230, 200, 0},    // 6 yellow
    {255, 255, 255},  // 7 white
    {0, 0, 0},        // 8 dark: the badge and box fill under 5 and 7
    {247, 255, 255},  // 9 pale blue
    {224, 45, 0},     // 10 orange red
    {255, 128, 255},  // 11 light magenta
    {96, 255, 96},    // 12 light green
    {255, 255, 228},  // 13 ivory
    {255, 255, 128},  // 14 light yellow
    {255, 255, 255},  // 15 bright white
}};

namespace {

double Linear(uint8_t channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

}  // namespace

double ContrastRatio(int colourA, int colourB) {
    const double a = Luminance(kPalette[colourA & 15]);
    const double b = Luminance(kPalette[colourB & 15]);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace platform
