#include "platform/Palette.h"

#include <gtest/gtest.h>

using namespace platform;

// Every text colour must read on every fill it is drawn over.
TEST(Palette, TextOnFillPairsReachContrastOfFourAndAHalf) {
    struct Pair {
        int text, fill;
    };
    std::vector<Pair> pairs = {{7, 2}, {13, 2}, {15, 2}, {5, 8}, {7, 8}, {9, 4}, {13, 4}, {13, 10}, {13, 3}, {13, 5}};
    // Every colour that is ever text reads on the black background; 8 is only a dark fill (see
    // the palette: 5 on 8 and 13 on 5 leave it no room above black).
    for (int colour = 1; colour < 16; ++colour)
        if (colour != 8) pairs.push_back({colour, 0});
    for (const Pair& p : pairs)
        EXPECT_GE(ContrastRatio(p.text, p.fill), 4.5) << p.text << " on " << p.fill;
}

TEST(Palette, BlackIsZeroAndColoursKeepTheirHue) {
    EXPECT_EQ(kPalette[0].r + kPalette[0].g + kPalette[0].b, 0);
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
    EXPECT_NEAR(ContrastRatio(0, 15), 21.0, 0.01);
}
