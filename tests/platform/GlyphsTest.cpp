#include "platform/Glyphs.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Text.h"

using namespace platform;

namespace {

int Ink(const Glyph& glyph) {
    int n = 0;
    for (int y = 0; glyph.rows && y < 16; ++y) n += __builtin_popcount(glyph.rows[y]);
    return n;
}

// Lit pixels of a colour inside a rectangle (inclusive corners).
int Count(const Canvas& canvas, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += canvas.At(x, y) == colour;
    return n;
}

uint16_t Code(const std::string& character) {
    return character.size() == 1 ? static_cast<unsigned char>(character[0])
                                 : static_cast<uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                                         static_cast<unsigned char>(character[1]));
}

}  // namespace

TEST(Glyphs, EveryCharacterTheDrillsDrawHasOne) {
    // JIS font, the extended rows from the fallback font, half-width katakana marks, ASCII.
    const char* characters[] = {"次", "計", "。", "（", "－", "＋", "３", "√", "≦", "≧", "×", "÷", "±",
                                "π", "∠", "°", "△", "―", "∽", "≡", "χ", "Α", "①", "⑳", "Ⅰ", "Ⅹ",
                                "ﾀ", "ﾜ", "ﾝ", "A", "z", "0", "~", "!", "\\"};
    for (const char* utf8 : characters) {
        const std::string& text = J(utf8);
        const Glyph glyph = FindGlyph(Code(text));
        EXPECT_EQ(glyph.width, text.size() == 1 ? 8 : 16) << utf8;
        EXPECT_GT(Ink(glyph), 0) << utf8;
    }
    const Glyph blank = FindGlyph(Code(J("　")));
    EXPECT_EQ(blank.width, 16);
    EXPECT_EQ(Ink(blank), 0);
    EXPECT_EQ(FindGlyph(0x8540).width, 0);  // an unassigned code
    EXPECT_EQ(FindGlyph(0x80).width, 0);
}

TEST(Glyphs, BarsSideBySideJoinWithoutAGap) {
    Canvas canvas;
    canvas.Symbol(100, 100, 1, 1, 15, J("―――"));
    bool joined = false;
    for (int y = 100; y < 116; ++y) joined |= Count(canvas, 15, 100, y, 147, y) == 48;
    EXPECT_TRUE(joined);
}

TEST(Glyphs, SymbolDrawsGlyphPixelsOnlyAtEachScale) {
    struct Case {
        float sx, sy;
        int width, height;
    } cases[] = {{1, 1, 16, 16}, {0, 0, 16, 16}, {2, 2, 32, 32}, {2, 3, 32, 48}};
    const std::string& text = J("①");
    const int ink = Ink(FindGlyph(Code(text)));
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.Line(0, 0, 200, 200, 4, Shape::FilledBox);
        canvas.Symbol(50, 60, c.sx, c.sy, 13, text + "A");
        const int cell = c.width * c.height;
        EXPECT_EQ(Count(canvas, 13, 50, 60, 50 + c.width - 1, 60 + c.height - 1), ink * cell / 256) << c.sx;
        EXPECT_EQ(Count(canvas, 13, 0, 0, 200, 200) - ink * cell / 256,
                  Ink(FindGlyph('A')) * cell / 256)  // the next character 16 * sx further on
            << c.sx;
        EXPECT_EQ(canvas.At(50, 60), 4) << c.sx;  // between the strokes the drawing shows
    }
}

TEST(Glyphs, MissingGlyphDrawsAPlaceholderBox) {
    Canvas canvas;
    canvas.Symbol(0, 0, 1, 1, 7, std::string("\x85\x40", 2) + "\x80" + "A");
    EXPECT_GT(Count(canvas, 7, 0, 0, 15, 15), 40);   // a 16-wide box for the double-byte code
    EXPECT_GT(Count(canvas, 7, 16, 0, 23, 15), 20);  // an 8-wide box for the single byte
    EXPECT_EQ(canvas.At(8, 8), 0);                   // drawn as an outline
    EXPECT_GT(Count(canvas, 7, 24, 0, 31, 15), 0);   // the next character in its place
}

TEST(Glyphs, RootSignBarLiesWhereTheOverlinesRun) {
    // Overlines of a root run on row 2 of the cell from its middle on; the 2x3 big root's
    // overline runs 9 to 11 pixels below the sign's top. The sign's bar must meet both.
    Glyph root = FindGlyph(0x81E3);  // "√"
    ASSERT_EQ(root.width, 16);
    for (int row : {2, 3}) EXPECT_EQ(root.rows[row] & 0x00FF, 0x00FF) << "row " << row;
    EXPECT_EQ(root.rows[0] | root.rows[1], 0) << "nothing above the bar";
}
