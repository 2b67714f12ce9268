#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>

#include "platform/Text.h"

using namespace platform;

namespace {

// The float nearest to a decimal written in hundredths, as a float literal would give it.
float FromHundredths(int hundredths) {
    return std::strtof((std::to_string(hundredths / 100.0)).c_str(), nullptr);
}

// The text STR must give for a decimal held in hundredths: " 2.41", "-.6", " 3".
std::string ExpectedText(int hundredths) {
    std::string sign = hundredths < 0 ? "-" : " ";
    int size = std::abs(hundredths);
    std::string text = size >= 100 ? std::to_string(size / 100) : (size == 0 ? "0" : "");
    int fraction = size % 100;
    if (fraction != 0) {
        std::string decimals = (fraction < 10 ? "0" : "") + std::to_string(fraction);
        if (decimals.back() == '0') decimals.pop_back();
        text += "." + decimals;
    }
    return sign + text;
}

}  // namespace

TEST(TextTest, StrGivesSixSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {3.0f, " 3"},
        {-0.5f, "-.5"},
        {-2.5f + 3.1f, " .6"},
        {4.2f + -5.11f, "-.91"},
        {800000.0f, " 800000"},
        {21.6f, " 21.6"},
        {-0.0f, " 0"},
        {0.0f, " 0"},
        {-13.4f, "-13.4"},
        {1.11f + 1.3f, " 2.41"},
        {3.1f + -2.4f, " .7"},
        {1.1f + 1.2f, " 2.3"},
        {4.2f + -1.2f, " 3"},
        {0.05f, " .05"},
        {123456.7f, " 123457"},
        {999999.7f, " 1E+06"},
        {1000000.0f, " 1E+06"},
        {1234567.0f, " 1.23457E+06"},
        {-3.5f + 3.4f, "-.1"},
        {1.0f / 3.0f, " .33333"},
        {0.0001f, " .0001"},
        {0.00001f, " .00001"},
        {0.000004f, " 0"},
        {-1.5e-7f, " 0"},
        {FLT_MAX, " 3.40282E+38"},
        {-FLT_MAX, "-3.40282E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(STR(c.value), c.text) << "value " << c.value;
}

TEST(TextTest, StrGivesTheDecimalOfEverySingleDecimalSum) {
    // Sums held a few units in the last place away from their decimal must still print it.
    for (int a = -35; a <= 45; ++a)
        for (int b = -35; b <= 45; ++b) {
            float sum = FromHundredths(a * 10) + FromHundredths(b * 10);
            ASSERT_EQ(STR(sum), ExpectedText((a + b) * 10)) << a << " + " << b << " tenths";
        }
}

TEST(TextTest, StrGivesTheDecimalOfTwoDecimalSumsBelowFourteen) {
    // Partners chosen so that many sums nearly cancel, where a float error shows most.
    const int others[] = {-1399, -1302, -698, -250, -111, -13, -1, 1, 7, 99, 111, 130, 345, 688, 1391, 1400};
    for (int a = -1400; a <= 1400; ++a)
        for (int b : others) {
            float sum = FromHundredths(a) + FromHundredths(b);
            ASSERT_EQ(STR(sum), ExpectedText(a + b)) << a << " + " << b << " hundredths";
        }
}

TEST(TextTest, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"", 0},         {"abc", 0},     {"  12", 12},  {"-3.5", -3.5f}, {"+7", 7},    {".5", 0.5f},
        {"07", 7},       {"12abc", 12},  {"- 5", 0},    {".", 0},        {"-", 0},     {"1.2.3", 1.2f},
        {" 2.41", 2.41f}, {"5.", 5},     {"1e3", 1},    {"\x82\x50", 0},
        {"9999999999999999999999999999999999999999", FLT_MAX},
        {"-9999999999999999999999999999999999999999", -FLT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(VAL(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextTest, ByteFunctionsCountBytes) {
    const std::string s = "abcde";
    const struct {
        std::string got, want;
    } cases[] = {
        {LEFT(s, 2), "ab"},      {LEFT(s, 0), ""},       {LEFT(s, -1), ""},     {LEFT(s, 9), "abcde"},
        {RIGHT(s, 2), "de"},     {RIGHT(s, 0), ""},      {RIGHT(s, 9), "abcde"},
        {MID(s, 2), "bcde"},     {MID(s, 2, 2), "bc"},   {MID(s, 5, 9), "e"},   {MID(s, 6), ""},
        {MID(s, 6, 1), ""},      {MID(s, 2, 0), ""},     {MID(s, 2, -1), ""},   {MID(s, 0, 2), "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(LEN(s), 5);
    EXPECT_EQ(LEN(""), 0);
}

TEST(TextTest, InstrFindsBytePositions) {
    const struct {
        int start;
        std::string s, find;
        int position;
    } cases[] = {
        {1, "abcde", "cd", 3},  {1, "abcde", "x", 0},  {3, "abcabc", "abc", 4}, {4, "abcabc", "abc", 4},
        {5, "abcabc", "abc", 0}, {9, "abcde", "a", 0}, {0, "abcde", "a", 1},
        // An empty find is found at the start while the start lies within the text.
        {1, "abcde", "", 1},    {3, "abcde", "", 3},   {6, "abcde", "", 0},     {1, "", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(INSTR(c.start, c.s, c.find), c.position) << c.start << " " << c.s << " / " << c.find;
    EXPECT_EQ(INSTR("abcde", "de"), 4);
}

TEST(TextTest, CharacterFunctionsCountADoubleByteCharacterAsOne) {
    EXPECT_EQ(KLEN(J(" ① ")), 3);
    EXPECT_EQ(LEN(J(" ① ")), 4);

    const std::string t = J("aあb①");
    const struct {
        std::string got, want;
    } cases[] = {
        {KLEFT(t, 2), J("aあ")},  {KLEFT(t, 0), ""},        {KLEFT(t, 9), t},
        {KRIGHT(t, 2), J("b①")}, {KRIGHT(t, 0), ""},       {KRIGHT(t, 9), t},
        {KMID(t, 2, 2), J("あb")}, {KMID(t, 3), J("b①")},  {KMID(t, 4, 5), J("①")},
        {KMID(t, 5), ""},         {KMID(t, 5, 1), ""},      {KMID(t, 2, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.got), ToUtf8(c.want));
    EXPECT_EQ(KLEN(t), 4);
    EXPECT_EQ(LEN(t), 6);

    // A lone lead byte at the end is a character of its own.
    const std::string cut = "a\x82";
    EXPECT_EQ(KLEN(cut), 2);
    EXPECT_EQ(KRIGHT(cut, 1), "\x82");
}

TEST(TextTest, KinstrNeverMatchesHalfACharacter) {
    const std::string fraction = CHR(0xC0);  // the fraction mark; also the second byte of 実
    EXPECT_EQ(INSTR(J("実"), fraction), 2);
    EXPECT_EQ(KINSTR(J("実"), fraction), 0);
    EXPECT_EQ(KINSTR(J("実"), CHR(0x8E)), 0);  // the first byte of 実 alone
    EXPECT_EQ(KINSTR(J("実ﾀ"), fraction), 2);
    EXPECT_EQ(KINSTR(J("1ま2ﾜ"), J("ﾜ")), 4);

    const std::string t = J("あいあい");
    EXPECT_EQ(KINSTR(t, J("い")), 2);
    EXPECT_EQ(KINSTR(3, t, J("い")), 4);
    EXPECT_EQ(KINSTR(5, t, J("い")), 0);
    EXPECT_EQ(KINSTR(2, t, ""), 2);
    EXPECT_EQ(KINSTR(5, t, ""), 0);
}

TEST(TextTest, JConvertsToCp932OnceAndToUtf8Back) {
    EXPECT_EQ(J("①"), "\x87\x40");
    EXPECT_EQ(J("－"), "\x81\x7C");
    EXPECT_EQ(J("―"), "\x81\x5C");
    EXPECT_EQ(J("ﾀﾜﾝ"), "\xC0\xDC\xDD");
    EXPECT_EQ(ToUtf8("\xC0\xDC\xDD"), "ﾀﾜﾝ");  // the marks of a formula, as the runner writes them
    EXPECT_EQ(J("(-3)"), "(-3)");
    EXPECT_EQ(&J("次の計算をしなさい。"), &J("次の計算をしなさい。"));
    EXPECT_EQ(ToUtf8(J("次の計算をしなさい。")), "次の計算をしなさい。");
    EXPECT_EQ(ToUtf8("a\x87"), "a\xEF\xBF\xBD");
    EXPECT_THROW(J("\xF0\x9F\x98\x80"), std::invalid_argument);
}

TEST(TextTest, ChrSpaceKnjTime) {
    EXPECT_EQ(CHR(65), "A");
    EXPECT_EQ(CHR(0xC0), "\xC0");
    EXPECT_EQ(CHR(0), std::string(1, '\0'));
    EXPECT_EQ(SPACE(3), "   ");
    EXPECT_EQ(SPACE(0), "");
    EXPECT_EQ(SPACE(-2), "");

    const struct {
        int jis;
        std::string text;
    } knj[] = {
        {0x215F, J("×")}, {0x217B, J("○")}, {0x2D21, J("①")}, {0x3021, J("亜")}, {0x2121, J("　")},
        {0x7426, J("熙")}, {0x0120, " "},    {0x0130, "0"},     {0x0139, "9"},     {0x2100, ""},
    };
    for (const auto& c : knj) EXPECT_EQ(KNJ(c.jis), c.text) << std::hex << c.jis;

    // "hh:mm:ss" on a 24-hour clock.
    const std::string time = TIME();
    ASSERT_EQ(time.size(), 8u) << time;
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    const int hours = std::stoi(time.substr(0, 2)), minutes = std::stoi(time.substr(3, 2)),
              seconds = std::stoi(time.substr(6, 2));
    EXPECT_TRUE(hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 && seconds <= 59) << time;
}
