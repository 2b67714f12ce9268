#include <cstring>

#include "DisplayFixture.h"

using platform::J;
using platform::ToUtf8;

namespace {

std::string Convert(Drill& drill, const std::string& c) {
    drill.B_s = c;
    drill.ToDisplayChar();
    return drill.B_s;
}

}  // namespace

using DisplayChars = DisplayTest;

TEST_F(DisplayChars, TypedCharactersBecomeTheirGlyphs) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"A", "Α"}, {"a", "ａ"}, {"X", "Ｘ"}, {"x", "χ"}, {"Y", "Ｙ"}, {"y", "ｙ"}, {"W", "Ｗ"}, {"w", "ｗ"},
        {"Z", "Ｚ"}, {"z", "ｚ"}, {"0", "０"}, {"9", "９"}, {" ", "　"}, {"*", "×"}, {"/", "÷"}, {"+", "＋"},
        {"-", "－"}, {"=", "＝"}, {".", "．"}, {"?", "∽"}, {"(", "（"}, {")", "）"}, {"!", "√"}, {"$", "≡"},
        {"@", "±"}, {"&", "π"}, {"'", "∠"}, {"[", "≦"}, {"]", "≧"}, {"<", "＜"}, {">", "＞"}, {",", "，"},
        {"%", "°"}, {"~", "△"}, {":", "："},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Convert(drill, c.typed)), c.shown) << c.typed;
    // The Greek letters, not the full-width Latin ones.
    EXPECT_EQ(Convert(drill, "A"), "\x83\x9F");
    EXPECT_EQ(Convert(drill, "x"), "\x83\xD4");
    EXPECT_EQ(ToUtf8(Convert(drill, kFrac)), "―");
}

TEST_F(DisplayChars, EveryPrintableCharacterButTenIsConverted) {
    const char* kept = "\"#;\\^_`{|}";
    for (int c = 0x21; c <= 0x7E; ++c) {
        const std::string typed(1, static_cast<char>(c));
        const std::string shown = Convert(drill, typed);
        if (std::strchr(kept, c)) {
            EXPECT_EQ(shown, typed) << typed;
        } else {
            EXPECT_EQ(shown.size(), 2u) << typed;
        }
    }
    // Key and value texts pair up character by character.
    EXPECT_EQ(platform::KLEN(drill.HENK1_s), platform::KLEN(drill.HENK2_s));
    EXPECT_EQ(platform::KLEN(drill.HENK_s), platform::KLEN(drill.HENK3_s));
    EXPECT_EQ(platform::KLEN(drill.HENK_s), 61);
}

TEST_F(DisplayChars, OtherCharactersComeBackUnchanged) {
    // Double-byte characters whose second byte is a key's byte ("実" ends in the fraction mark's
    // byte, "ま" in 0xDC), full-width glyphs, half-width katakana other than the fraction mark.
    for (const std::string& c : {J("実"), J("ま"), J("３"), J("√"), kEnd, kBox, std::string("\xB1")}) {
        EXPECT_EQ(Convert(drill, c), c) << ToUtf8(c);
    }
    EXPECT_EQ(Convert(drill, ""), "");
}
