#pragma once
// The sixteen fixed colours of the drills; 0 is the black background and every erase.
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
    uint8_t r, g, b;
};

extern const std::array<Rgb, 16> kPalette;

// WCAG contrast ratio between two palette colours (1 to 21).
double ContrastRatio(int colourA, int colourB);
// Euclidean distance of two palette colours in RGB (0 to 441.7).
double RgbDistance(int colourA, int colourB);

}  // namespace platform
