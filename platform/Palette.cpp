#include "platform/Palette.h"

#include <algorithm>
#include <cmath>

namespace platform {

// 0-7 follow the classic digital order (black, blue, red, magenta, green, cyan, yellow, grey),
// 8-15 are their variants. The explanations tell their steps apart by colour, so the text colours
// (5, 7, 9, 11, 13, 15) are far apart in hue and all light enough to read on black. The fills
// under texts (2, 3, 4, 5, 6, 8, 10) are dark enough for those texts to read on them; 5 is both, so
// it sits between: light enough on black and on 8, dark enough under 13. That leaves 8 only room
// for a dark navy, still clearly not the black background.
const std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},        // 0 black
    {80, 110, 255},   // 1 blue
    {160, 0, 0},      // 2 red
    {200, 0, 200},    // 3 magenta
    {0, 100, 0},      // 4 green
    {0, 145, 145},    // 5 teal
    {150, 120, 0},    // 6 dark yellow: the answer boxes' fill under 13
    {190, 190, 190},  // 7 light grey
    {30, 30, 84},     // 8 navy: the badge and box fill under 5 and 7
    {140, 180, 255},  // 9 light blue
    {190, 60, 0},     // 10 orange red
    {255, 130, 255},  // 11 light magenta
    {110, 230, 110},  // 12 light green
    {80, 255, 255},   // 13 light cyan
    {255, 255, 120},  // 14 light yellow
    {255, 255, 255},  // 15 white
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

double RgbDistance(int colourA, int colourB) {
    const Rgb& a = kPalette[colourA & 15];
    const Rgb& b = kPalette[colourB & 15];
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace platform
