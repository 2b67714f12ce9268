#include "platform/Palette.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The colours the drills draw texts in.
constexpr int kTextColours[] = {5, 7, 9, 11, 13, 15};

}  // namespace

// The explanations tell their steps apart by colour: no two text colours alike, each readable on
// the black background.
TEST(Palette, TextColoursAreApartAndReadOnBlack) {
    for (int a : kTextColours) {
        EXPECT_GE(ContrastRatio(a, 0), 4.5) << a << " on black";
        for (int b : kTextColours) {
            if (a < b) {
                EXPECT_GE(RgbDistance(a, b), 60) << a << " and " << b;
            }
        }
    }
}

// Every text reads on the fills it is drawn over, and every colour, the fills included, shows
// against the background.
TEST(Palette, TextsReadOnTheirFillsAndFillsShowOnBlack) {
    struct Pair {
        int text, fill;
    };
    const Pair pairs[] = {{7, 2}, {13, 2}, {15, 2}, {5, 8}, {7, 8}, {9, 4}, {13, 4}, {13, 10}, {13, 3}, {13, 5}, {13, 6}};
    for (const Pair& p : pairs) EXPECT_GE(ContrastRatio(p.text, p.fill), 3) << p.text << " on " << p.fill;
    for (int colour = 1; colour < 16; ++colour) EXPECT_GE(RgbDistance(colour, 0), 60) << colour;
}

TEST(Palette, BlackIsZeroSevenLightGreyFifteenWhite) {
    EXPECT_EQ(kPalette[0].r + kPalette[0].g + kPalette[0].b, 0);
    const Rgb& grey = kPalette[7];
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r >= 160 && grey.r < 255);
    EXPECT_NEAR(ContrastRatio(0, 15), 21.0, 0.01);
    // blue, red, magenta, green, cyan, yellow: the named channels lead.
    const Rgb& blue = kPalette[1];
    const Rgb& red = kPalette[2];
    const Rgb& magenta = kPalette[3];
    const Rgb& green = kPalette[4];
    const Rgb& cyan = kPalette[5];
    const Rgb& yellow = kPalette[6];
    EXPECT_TRUE(blue.b > blue.r && blue.b > blue.g);
    EXPECT_TRUE(red.r > red.g && red.r > red.b);
    EXPECT_TRUE(magenta.r > magenta.g && magenta.b > magenta.g);
    EXPECT_TRUE(green.g > green.r && green.g > green.b);
    EXPECT_TRUE(cyan.g > cyan.r && cyan.b > cyan.r);
    EXPECT_TRUE(yellow.r > yellow.b && yellow.g > yellow.b);
}
