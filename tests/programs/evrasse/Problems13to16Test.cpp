// Evrasse problems 13 to 16: brackets before division, nested brackets, the distributive law over
// fractions and a common factor taken out; injected draws in, exercise, keys, verdicts and the
// worked rows out; every draw checked against whole-number arithmetic done here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace platform;
using namespace evrasse_test;

namespace {

// ---- The draws of each problem, from the numbers the learner sees --------------------------------

// A size INT(u * n + m), then the coin: 2 for a minus sign.
std::vector<float> USigned(float v, float n, float m) { return {U(std::fabs(v), n, m), U(v < 0 ? 2 : 1, 2, 1)}; }
// Problem 13: a, d, q, and k as drawn (before a multiple of |d| is lowered).
std::vector<float> UThirteen(float a, float d, float q, float k) {
    return Joined(Joined(USigned(a, 11, 5), USigned(d, 5, 2)), {U(q, 5, 2), U(k, 10, 1)});
}
// Problem 14: a, b, c, d, e (5 drawn as 4).
std::vector<float> UFourteen(float a, float b, float c, float d, float e) {
    return Joined(Joined(USigned(a, 11, 5), USigned(b, 8, 1)), {U(c, 6, 2), U(-d, 8, 3), U(e == 5 ? 4 : e, 3, 2)});
}
// Problem 15's a, b, c, d, from the pool's indices: a from 3, 5, 7, 11, 13 at 2 to 6, c at 2 to
// 5 of the pool that a has left.
std::vector<float> UFifteenFractions(int a, int b, int c, int d) {
    std::vector<int> pool = {2, 3, 5, 7, 11, 13, 17};
    const auto at = [&](int prime) { return static_cast<float>(std::find(pool.begin(), pool.end(), prime) - pool.begin() + 1); };
    const float pa = at(a);
    pool.erase(pool.begin() + static_cast<long>(pa) - 1);
    const float pc = at(c);
    return {U(pa, 5, 2), U(static_cast<float>(b), static_cast<float>(a - 1), 1), U(pc, 4, 2),
            U(static_cast<float>(d), static_cast<float>(c - 1), 1)};
}
std::vector<float> UFifteen(int a, int b, int c, int d, int k) {
    return Joined(UFifteenFractions(a, b, c, d), {U(static_cast<float>(k), 3, 1)});
}
// Problem 16: a, h, k.
std::vector<float> USixteen(float a, float h, float k) { return {U(a, 700, 101), U(h, 3, 1), U(k, 88, 11)}; }

std::string Text(int64_t v) { return std::to_string(v); }
std::string Signed(int64_t v, bool zeroToo) { return (v > 0 || (zeroToo && v == 0) ? "+" : "") + Text(v); }

// The glyphs of a row's text: its characters less the empty cells.
size_t Glyphs(const std::string& utf8) {
    size_t glyphs = 0;
    for (unsigned char c : utf8) glyphs += (c & 0xC0) != 0x80;
    for (size_t at = utf8.find("　"); at != std::string::npos; at = utf8.find("　", at + 1)) --glyphs;
    return glyphs;
}

// ---- One showing of each problem: exercise, key, verdicts, the three stages ---------------------

struct ProblemCase {
    const char* name;
    int problem;
    float fmaesu;
    std::vector<float> us;
    float first;                   // T(1), left in FMAESU
    std::vector<ScreenRow> shown;  // instruction and exercise
    const char *skai, *tkai1;
    std::vector<const char*> right, wrong;
    std::vector<ScreenRow> stage1, stage2, stage3;
};

const char* const kFirstRule = "かっこがあるときは、かっこの中をさきに計算します。";
const char* const kOrderRule = "（）、｛｝、［］の順に計算します。";
const char* const kOrderInstruction = "次の計算をしなさい。";
const char* const kLawInstruction = "分配法則を使って、次の計算をしなさい。";
const char* const kLawHeading = "　＜分配法則＞";
const char* const kLawFirst = "①　（ａ＋ｂ）×ｃ＝ａ×ｃ＋ｂ×ｃ";
const char* const kLawSecond = "②　ｃ×（ａ＋ｂ）＝ｃ×ａ＋ｃ×ｂ";

const std::vector<ProblemCase> kCases = {
    // Problem 13: the worked example; a negative d in brackets makes the quotient "+".
    {"13 example", 13, 0, UThirteen(7, -3, 6, 5), 7,
     {{96, 81, 15, kOrderInstruction}, {96, 108, 13, "７－（２３－５）÷（－３）"}}, "13", "+13",
     {"13", "+13"}, {"-7,7", "(13)", "013", "-13", "(+13)"},
     {{96, 162, 11, kFirstRule}, {96, 189, 11, kOrderRule}},
     {{80, 216, 15, "７－（２３－５）÷（－３）"}, {64, 252, 15, "＝７－（＋１８）÷（－３）"}},
     {{64, 288, 15, "＝７＋６"}, {64, 324, 13, "＝１３"}}},
    // A zero answer has no "+" form; a positive d shows bare and the quotient its minus sign.
    {"13 zero", 13, 0, UThirteen(5, 5, 5, 4), 5,
     {{96, 108, 13, "５－（２９－４）÷５"}}, "0", "",
     {"0"}, {"+0", "-0", "00", "-5,5"},
     {{96, 162, 11, kFirstRule}, {96, 189, 11, kOrderRule}},
     {{80, 216, 15, "５－（２９－４）÷５"}, {64, 252, 15, "＝５－（＋２５）÷５"}},
     {{64, 288, 15, "＝５－５"}, {64, 324, 13, "＝０"}}},
    // A negative a shows bare; a negative answer only with its minus sign.
    {"13 negative", 13, 0, UThirteen(-5, 2, 3, 3), -5,
     {{96, 108, 13, "－５－（９－３）÷２"}}, "-8", "",
     {"-8"}, {"8", "+8", "(-8)", "--5,-5", "+-8"},
     {{96, 162, 11, kFirstRule}, {96, 189, 11, kOrderRule}},
     {{80, 216, 15, "－５－（９－３）÷２"}, {64, 252, 15, "＝－５－（＋６）÷２"}},
     {{64, 288, 15, "＝－５－３"}, {64, 324, 13, "＝－８"}}},
    // The longest exercise ends at x 352, inside the frame.
    {"13 longest", 13, 0, UThirteen(-15, -6, 6, 10), -15,
     {{96, 108, 13, "－１５－（４６－１０）÷（－６）"}}, "-9", "",
     {"-9"}, {"9"},
     {},
     {{80, 216, 15, "－１５－（４６－１０）÷（－６）"}, {64, 252, 15, "＝－１５－（＋３６）÷（－６）"}},
     {{64, 288, 15, "＝－１５＋６"}, {64, 324, 13, "＝－９"}}},
    // The guard draws size and sign again; k = 10, a multiple of 5, is lowered to 9.
    {"13 guard, k lowered", 13, 12, Joined(USigned(12, 11, 5), UThirteen(-7, 5, 3, 10)), -7,
     {{96, 108, 13, "－７－（２４－９）÷５"}}, "-10", "",
     {"-10"}, {"10"},
     {},
     {{80, 216, 15, "－７－（２４－９）÷５"}, {64, 252, 15, "＝－７－（＋１５）÷５"}},
     {{64, 288, 15, "＝－７－３"}, {64, 324, 13, "＝－１０"}}},
    // -a after a is no repeat; k = 2, a multiple of 2, is lowered to 1.
    {"13 opposite sign, k lowered", 13, -7, UThirteen(7, 2, 2, 2), 7,
     {{96, 108, 13, "７－（５－１）÷２"}}, "5", "+5",
     {"5", "+5"}, {"-5"},
     {},
     {{80, 216, 15, "７－（５－１）÷２"}, {64, 252, 15, "＝７－（＋４）÷２"}},
     {{64, 288, 15, "＝７－２"}, {64, 324, 13, "＝５"}}},

    // Problem 14: the worked example.
    {"14 example", 14, 0, UFourteen(-7, 3, 4, -6, 5), -7,
     {{96, 81, 15, kOrderInstruction}, {96, 108, 13, "－７－｛３＋（４－６）｝×５"}}, "-12", "",
     {"-12"}, {"12", "+12", "(-12)", "--7,-7"},
     {{96, 162, 11, kFirstRule}, {96, 189, 11, kOrderRule}},
     {{80, 216, 15, "－７－｛３＋（４－６）｝×５"}, {64, 252, 15, "＝－７－｛３－２｝×５"},
      {64, 288, 15, "＝－７－｛＋１｝×５"}, {64, 324, 15, "＝－７－｛＋５｝"}},
     {{64, 360, 15, "＝－７－５"}, {64, 396, 13, "＝－１２"}}},
    // Braces of value 0: the product's opposite is -0 and reads "+0" like the zeros before it.
    {"14 braces zero", 14, 0, UFourteen(9, 2, 3, -5, 3), 9,
     {{96, 108, 13, "９－｛２＋（３－５）｝×３"}}, "9", "+9",
     {"9", "+9"}, {"-9", "+-9"},
     {},
     {{80, 216, 15, "９－｛２＋（３－５）｝×３"}, {64, 252, 15, "＝９－｛２－２｝×３"},
      {64, 288, 15, "＝９－｛＋０｝×３"}, {64, 324, 15, "＝９－｛＋０｝"}},
     {{64, 360, 15, "＝９＋０"}, {64, 396, 13, "＝９"}}},
    // Parentheses of value 0 read "+0"; e drawn as 4 is 5.
    {"14 parentheses zero", 14, 0, UFourteen(10, -4, 5, -5, 5), 10,
     {{96, 108, 13, "１０－｛－４＋（５－５）｝×５"}}, "30", "+30",
     {"30", "+30"}, {"-30"},
     {},
     {{80, 216, 15, "１０－｛－４＋（５－５）｝×５"}, {64, 252, 15, "＝１０－｛－４＋０｝×５"},
      {64, 288, 15, "＝１０－｛－４｝×５"}, {64, 324, 15, "＝１０－｛－２０｝"}},
     {{64, 360, 15, "＝１０＋２０"}, {64, 396, 13, "＝３０"}}},
    // A zero answer: only 0.
    {"14 zero", 14, 0, UFourteen(10, 4, 4, -3, 2), 10,
     {{96, 108, 13, "１０－｛４＋（４－３）｝×２"}}, "0", "",
     {"0"}, {"+0", "-0", "--10,10", "-10,10"},
     {},
     {{80, 216, 15, "１０－｛４＋（４－３）｝×２"}, {64, 252, 15, "＝１０－｛４＋１｝×２"},
      {64, 288, 15, "＝１０－｛＋５｝×２"}, {64, 324, 15, "＝１０－｛＋１０｝"}},
     {{64, 360, 15, "＝１０－１０"}, {64, 396, 13, "＝０"}}},
    // The largest answer.
    {"14 largest", 14, 0, UFourteen(15, -8, 2, -10, 5), 15,
     {{96, 108, 13, "１５－｛－８＋（２－１０）｝×５"}}, "95", "+95",
     {"95", "+95"}, {"-95"},
     {},
     {{80, 216, 15, "１５－｛－８＋（２－１０）｝×５"}, {64, 252, 15, "＝１５－｛－８－８｝×５"},
      {64, 288, 15, "＝１５－｛－１６｝×５"}, {64, 324, 15, "＝１５－｛－８０｝"}},
     {{64, 360, 15, "＝１５＋８０"}, {64, 396, 13, "＝９５"}}},
    // The guard draws size and sign again; the smallest answer.
    {"14 guard, smallest", 14, 15, Joined(USigned(15, 11, 5), UFourteen(-15, 8, 7, -3, 5)), -15,
     {{96, 108, 13, "－１５－｛８＋（７－３）｝×５"}}, "-75", "",
     {"-75"}, {"75", "+75"},
     {},
     {{80, 216, 15, "－１５－｛８＋（７－３）｝×５"}, {64, 252, 15, "＝－１５－｛８＋４｝×５"},
      {64, 288, 15, "＝－１５－｛＋１２｝×５"}, {64, 324, 15, "＝－１５－｛＋６０｝"}},
     {{64, 360, 15, "＝－１５－６０"}, {64, 396, 13, "＝－７５"}}},
    // The longest exercise, 19 cells, ends at x 368 inside the frame.
    {"14 longest", 14, 0, UFourteen(-10, -8, 2, -10, 2), -10,
     {{96, 108, 13, "－１０－｛－８＋（２－１０）｝×２"}}, "22", "+22",
     {"22", "+22"}, {"-22"},
     {},
     {{80, 216, 15, "－１０－｛－８＋（２－１０）｝×２"}, {64, 252, 15, "＝－１０－｛－８－８｝×２"},
      {64, 288, 15, "＝－１０－｛－１６｝×２"}, {64, 324, 15, "＝－１０－｛－３２｝"}},
     {{64, 360, 15, "＝－１０＋３２"}, {64, 396, 13, "＝２２"}}},

    // Problem 15: the worked example, both fractions stacked.
    {"15 example", 15, 0, UFifteen(7, 3, 5, 2, 2), 7,
     {{96, 81, 15, kLawInstruction}, {128, 117, 13, "（―－―）×７０"}, {144, 105, 13, "３　２"}, {144, 132, 13, "７　５"}},
     "2", "+2", {"2", "+2"}, {"-7,7", "-2", "02", "30-28"},
     {{432, 171, 11, kLawHeading}, {448, 207, 13, kLawFirst}, {448, 234, 13, kLawSecond},
      {80, 216, 15, "（―－―）×７０"}, {96, 204, 15, "３　２"}, {96, 231, 15, "７　５"},
      {64, 270, 15, "＝―×７０－―×７０"}, {80, 258, 15, "３　　　　２"}, {80, 285, 15, "７　　　　５"}},
     {{64, 324, 15, "＝３×１０－２×１４"}, {448, 288, 11, "約分して、計算する"}},
     {{64, 378, 15, "＝３０－２８"}, {64, 414, 13, "＝２"}}},
    // The largest answer, two-digit fractions: the shorter part half a cell in.
    {"15 largest", 15, 0, UFifteen(13, 12, 11, 1, 3), 13,
     {{128, 117, 13, "（――－――）×４２９"}, {144, 105, 13, "１２　１"}, {144, 132, 13, "１３　１１"}},
     "357", "+357", {"357", "+357"}, {"-357"},
     {{432, 171, 11, kLawHeading}, {448, 207, 13, kLawFirst}, {448, 234, 13, kLawSecond},
      {80, 216, 15, "（――－――）×４２９"}, {96, 204, 15, "１２　１"}, {96, 231, 15, "１３　１１"},
      {64, 270, 15, "＝――×４２９－――×４２９"}, {80, 258, 15, "１２　　　　　１"}, {80, 285, 15, "１３　　　　　１１"}},
     {{64, 324, 15, "＝１２×３３－１×３９"}, {448, 288, 11, "約分して、計算する"}},
     {{64, 378, 15, "＝３９６－３９"}, {64, 414, 13, "＝３５７"}}},
    // The guard draws a, b, c and d again from the whole pool; the smallest answer.
    {"15 guard, smallest", 15, 7, Joined(UFifteenFractions(7, 1, 3, 1), UFifteen(11, 1, 13, 12, 3)), 11,
     {{128, 117, 13, "（――－――）×４２９"}, {152, 105, 13, "１　１２"}, {144, 132, 13, "１１　１３"}},
     "-357", "", {"-357"}, {"357", "+357", "+-357"},
     {},
     {{64, 324, 15, "＝１×３９－１２×３３"}, {448, 288, 11, "約分して、計算する"}},
     {{64, 378, 15, "＝３９－３９６"}, {64, 414, 13, "＝－３５７"}}},

    // Problem 16: the worked example.
    {"16 example", 16, 0, USixteen(345, 1, 47), 345,
     {{96, 81, 15, kLawInstruction}, {128, 117, 13, "３４５×５７－３４５×４７"}}, "3450", "+3450",
     {"3450", "+3450"}, {"3,450", "345*10", "-345,345", "03450", "-3450"},
     {{432, 225, 11, kLawHeading}, {448, 261, 13, kLawFirst}, {448, 288, 13, kLawSecond},
      {480, 180, 11, "分配法則を使って（　）に入れる。"}, {96, 216, 15, "＝３４５×（５７－４７）"}},
     {{96, 252, 15, "＝３４５×１０"}},
     {{96, 288, 13, "＝３４５０"}}},
    // The largest answer, six digits.
    {"16 largest", 16, 0, USixteen(800, 3, 98), 800,
     {{128, 117, 13, "８００×１０９８－８００×９８"}}, "800000", "+800000",
     {"800000", "+800000"}, {"8E+05", "800,000"},
     {},
     {{96, 252, 15, "＝８００×１０００"}},
     {{96, 288, 13, "＝８０００００"}}},
    // The guard draws a alone again; the smallest answer, b of three digits over c of two.
    {"16 guard, smallest", 16, 345, Joined({U(345, 700, 101)}, USixteen(101, 1, 90)), 101,
     {{128, 117, 13, "１０１×１００－１０１×９０"}}, "1010", "+1010",
     {"1010", "+1010"}, {"101*10"},
     {{432, 225, 11, kLawHeading}, {448, 261, 13, kLawFirst}, {448, 288, 13, kLawSecond},
      {480, 180, 11, "分配法則を使って（　）に入れる。"}, {96, 216, 15, "＝１０１×（１００－９０）"}},
     {{96, 252, 15, "＝１０１×１０"}},
     {{96, 288, 13, "＝１０１０"}}},
};

class EvrasseProblems13to16Test : public EvrasseFixture {
protected:
    // These rows, and no other glyph drawn since the last clear of the recording.
    void ExpectExactlyRows(const std::vector<ScreenRow>& rows) {
        ExpectRows(rows);
        size_t expected = 0, drawn = 0;
        for (const ScreenRow& r : rows) expected += Glyphs(r.text);
        for (const DrawCall& c : calls) drawn += c.kind == DrawCall::Symbol && !c.text.empty() && ToUtf8(c.text) != "　";
        EXPECT_EQ(drawn, expected);
    }
    // The glyphs drawn since the recording was cleared between the frame and the answer line.
    size_t GlyphsBelowTheFrame() const {
        size_t glyphs = 0;
        for (const DrawCall& g : calls)
            glyphs += g.kind == DrawCall::Symbol && g.y1 > 150 && g.y1 < 440 && !g.text.empty() && ToUtf8(g.text) != "　";
        return glyphs;
    }
    const ProblemCase& Case(const char* name) {
        return *std::find_if(kCases.begin(), kCases.end(), [&](const ProblemCase& k) { return std::string(k.name) == name; });
    }
};

TEST_F(EvrasseProblems13to16Test, ProblemsShowCheckAndExplain) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUpOnDraws(c.problem, c.fmaesu, c.us, c.first);
        ExpectRows(c.shown);
        ExpectOneFieldKey(c.skai, c.tkai1, c.right, c.wrong);
        // An earlier problem's explanation may leave its rows' origins anywhere.
        e.XI = e.YI = 7;
        Stage(1);
        if (!c.stage1.empty()) ExpectExactlyRows(c.stage1);
        Stage(2);
        ExpectExactlyRows(c.stage2);
        Stage(3);
        ExpectExactlyRows(c.stage3);
    }
}

// The frames hold their exercises.
TEST_F(EvrasseProblems13to16Test, FramesOfTheSetUps) {
    const struct {
        const char* name;
        float wx2, wy2;
        float exerciseEnd;  // the x after the exercise's last cell
    } frames[] = {{"13 longest", 360, 144, 352}, {"14 longest", 400, 144, 368}, {"15 largest", 400, 162, 304},
                  {"16 largest", 440, 162, 368}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        const ProblemCase& c = Case(f.name);
        SetUpOnDraws(c.problem, c.fmaesu, c.us, c.first);
        EXPECT_EQ(e.WX1, 48);
        EXPECT_EQ(e.WY1, 63);
        EXPECT_EQ(e.WX2, f.wx2);
        EXPECT_EQ(e.WY2, f.wy2);
        float end = 0;
        for (const DrawCall& g : calls)
            if (g.kind == DrawCall::Symbol && g.y1 > 100 && g.y1 < 150) end = std::max(end, g.x1 + 16);
        EXPECT_EQ(end, f.exerciseEnd);
        EXPECT_LT(end, f.wx2);
    }
}

// The stages come one after each wrong attempt and all those left after a right one.
TEST_F(EvrasseProblems13to16Test, StagesOnEveryRoadThroughTheAnswerDriver) {
    const struct {
        const char* name;
        std::vector<bool> answers;
    } roads[] = {{"right at once", {true}}, {"wrong, then right", {false, true}}, {"three wrong", {false, false, false}}};
    for (const char* name : {"13 example", "14 example", "15 example", "16 example"}) {
        const ProblemCase& c = Case(name);
        const std::vector<std::vector<ScreenRow>> stages = {c.stage1, c.stage2, c.stage3};
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(name) + ", " + road.name);
            SetUpOnDraws(c.problem, c.fmaesu, c.us, c.first);
            std::string keys;
            for (bool right : road.answers) keys += (keys.empty() ? "" : "{Space}") + std::string(right ? c.skai : "77") + "{Enter}";
            // How many glyphs stood below the frame at each verdict.
            std::vector<size_t> shown;
            std::vector<float> verdicts;
            e.onVerdict = [&] {
                verdicts.push_back(e.FF);
                shown.push_back(GlyphsBelowTheFrame());
            };
            calls.clear();
            host.SetScript(keys);
            EXPECT_EQ(e.AnswerDriver().where, Drill::Place::AgainOrNextMenu);
            e.onVerdict = nullptr;

            std::vector<size_t> expected;
            std::vector<float> expectedVerdicts;
            size_t before = 0, all = 0;
            for (size_t attempt = 0; attempt < road.answers.size(); ++attempt) {
                expected.push_back(before);
                expectedVerdicts.push_back(road.answers[attempt] ? 2 : 1);
                for (const ScreenRow& r : stages[attempt]) before += Glyphs(r.text);
            }
            EXPECT_EQ(verdicts, expectedVerdicts);
            EXPECT_EQ(shown, expected);
            for (const auto& stage : stages)
                for (const ScreenRow& r : stage) all += Glyphs(r.text);
            EXPECT_EQ(GlyphsBelowTheFrame(), all) << "every stage once";
        }
    }
}

// Typed on the answer line, answers reach the comparison as typed.
TEST_F(EvrasseProblems13to16Test, AnswersTypedOnTheAnswerLine) {
    const TypedAnswer cases[] = {
        {13, UThirteen(7, -3, 6, 5), "+13{Enter}", "+13", true},
        {13, UThirteen(7, -3, 6, 5), "-7,7{Enter}", "-7,7", false},
        {13, UThirteen(5, 5, 5, 4), "+0{Enter}", "+0", false},
        {14, UFourteen(10, 4, 4, -3, 2), "0{Enter}", "0", true},
        {14, UFourteen(10, 4, 4, -3, 2), "-0{Enter}", "-0", false},
        {15, UFifteen(7, 3, 5, 2, 2), "+2{Enter}", "+2", true},
        {16, USixteen(800, 3, 98), "800000{Enter}", "800000", true},
        {16, USixteen(345, 1, 47), "3,450{Enter}", "3,450", false},
    };
    for (const TypedAnswer& c : cases) ExpectTypedAnswer(c);
}

// ---- Every draw against whole-number arithmetic ----------------------------------------------

class EvrasseBracketsExactnessTest : public EvrasseFixture {
protected:
    // The number and key step alone, on exactly these draws, drawing nothing.
    void NumbersAndKey(void (Evrasse::*step)(), const std::vector<float>& us) {
        e.FMAESU = 0;
        e.random.Inject(Joined(us, {kSentinel}));
        (e.*step)();
    }
    // The key of an answer worked out here: the answer as its digits, "+" before a positive one.
    void ExpectKey(int64_t value) {
        EXPECT_EQ(e.SKAI_s, Text(value));
        EXPECT_EQ(e.TKAI_s[1][1], Text(value));
        EXPECT_EQ(e.TKAI1_s, value > 0 ? "+" + Text(value) : "");
        EXPECT_EQ(e.TKAI2_s, "");
    }
    // No text of the problem shows a minus sign before a zero, or a "+" before a minus sign.
    bool TextsClean(int last) const {
        for (int i = 1; i <= last; ++i)
            if (e.T_s[i] == "-0" || e.T_s[i] == "+-0" || e.T_s[i].find("+-") != std::string::npos) return false;
        return true;
    }
};

TEST_F(EvrasseBracketsExactnessTest, ProblemThirteenEveryDraw) {
    int draws = 0, zeros = 0, lowered = 0, failures = 0;
    std::set<int64_t> values;
    for (int64_t a = -15; a <= 15; ++a) {
        if (std::abs(a) < 5) continue;
        for (int64_t d = -6; d <= 6; ++d) {
            if (std::abs(d) < 2) continue;
            for (int64_t q = 2; q <= 6; ++q)
                for (int64_t drawn = 1; drawn <= 10; ++drawn) {
                    const int64_t size = std::abs(d);
                    const int64_t k = drawn % size == 0 ? drawn - 1 : drawn;
                    const int64_t b = q * size + k;
                    lowered += k != drawn;
                    ASSERT_NE(k % size, 0);
                    ASSERT_NE(b % size, 0);
                    ASSERT_EQ((b - k) % d, 0);
                    const int64_t quotient = -(b - k) / d, value = a - (b - k) / d;
                    NumbersAndKey(&Evrasse::EvrasseProblem13NumbersAndKey,
                                  UThirteen(static_cast<float>(a), static_cast<float>(d), static_cast<float>(q), static_cast<float>(drawn)));
                    const std::string exercise = "  " + Text(a) + "-(" + Text(b) + "-" + Text(k) + ")/" +
                                                 (d < 0 ? "(" + Text(d) + ")" : Text(d));
                    const bool exact = e.random.RND() == kSentinel && e.EvrasseProblem13Exercise() == exercise &&
                                       e.SKAI_s == Text(value) && e.TKAI1_s == (value > 0 ? "+" + Text(value) : "") &&
                                       e.TKAI2_s.empty() && e.T_s[5] == "+" + Text(b - k) &&
                                       e.T_s[6] == Signed(quotient, false) && TextsClean(7);
                    if (!exact && ++failures <= 3) {
                        ADD_FAILURE() << exercise << " = " << value;
                        ExpectKey(value);
                    }
                    zeros += value == 0;
                    values.insert(value);
                    ++draws;
                }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(draws, 11000);
    EXPECT_EQ(zeros, 200);  // |a| = q = 5 or 6, a and d of one sign
    EXPECT_EQ(lowered, 22 * 5 * (5 + 3 + 2 + 2 + 1) * 2);
    EXPECT_EQ(values.size(), 43u);  // every answer from -21 to 21
    EXPECT_EQ(*values.begin(), -21);
    EXPECT_EQ(*values.rbegin(), 21);
}

TEST_F(EvrasseBracketsExactnessTest, ProblemFourteenEveryDraw) {
    int draws = 0, zeroBraces = 0, negativeZeros = 0, failures = 0;
    std::set<int64_t> values;
    for (int64_t a = -15; a <= 15; ++a) {
        if (std::abs(a) < 5) continue;
        for (int64_t b = -8; b <= 8; ++b) {
            if (b == 0) continue;
            for (int64_t c = 2; c <= 7; ++c)
                for (int64_t d = -10; d <= -3; ++d)
                    for (int64_t e5 : {2, 3, 5}) {
                        const int64_t parentheses = c + d, braces = b + parentheses, product = braces * e5;
                        const int64_t value = a - product;
                        NumbersAndKey(&Evrasse::EvrasseProblem14NumbersAndKey,
                                      UFourteen(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                                                static_cast<float>(d), static_cast<float>(e5)));
                        const std::string exercise = "  " + Text(a) + J("-｛") + Text(b) + "+(" + Text(c) +
                                                     Text(d) + J(")｝*") + Text(e5);
                        negativeZeros += std::signbit(e.T[9]) && e.T[9] == 0;
                        const bool exact = e.random.RND() == kSentinel && e.EvrasseProblem14Exercise() == exercise &&
                                           e.SKAI_s == Text(value) && e.TKAI1_s == (value > 0 ? "+" + Text(value) : "") &&
                                           e.TKAI2_s.empty() && e.T_s[6] == Signed(parentheses, true) &&
                                           e.T_s[7] == Signed(braces, true) && e.T_s[8] == Signed(product, true) &&
                                           e.T_s[9] == Signed(-product, true) && TextsClean(10);
                        if (!exact && ++failures <= 3) {
                            ADD_FAILURE() << ToUtf8(exercise) << " = " << value;
                            ExpectKey(value);
                        }
                        zeroBraces += braces == 0;
                        values.insert(value);
                        ++draws;
                    }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(draws, 50688);
    EXPECT_GT(zeroBraces, 0);
    EXPECT_EQ(negativeZeros, zeroBraces);  // each of them shown as "+0"
    EXPECT_EQ(*values.begin(), -75);
    EXPECT_EQ(*values.rbegin(), 95);
}

TEST_F(EvrasseBracketsExactnessTest, ProblemFifteenEveryDraw) {
    const int primes[] = {3, 5, 7, 11, 13};
    int draws = 0, failures = 0;
    std::set<int64_t> values;
    for (int a : primes)
        for (int c : primes) {
            if (c == a) continue;
            for (int b = 1; b < a; ++b)
                for (int d = 1; d < c; ++d)
                    for (int k = 1; k <= 3; ++k) {
                        // (b/a - d/c) * N over the common denominator a*c.
                        const int64_t n = int64_t{k} * a * c, numerator = (int64_t{b} * c - int64_t{d} * a) * n;
                        ASSERT_EQ(numerator % (int64_t{a} * c), 0);
                        const int64_t value = numerator / (int64_t{a} * c);
                        NumbersAndKey(&Evrasse::EvrasseProblem15NumbersAndKey, UFifteen(a, b, c, d, k));
                        const std::string& mark = Drill::kFractionMark;
                        const std::string fraction =
                            mark + Text(b) + "/" + Text(a) + mark + "-" + mark + Text(d) + "/" + Text(c) + mark;
                        const bool exact = e.random.RND() == kSentinel &&
                                           e.EvrasseProblem15Exercise() == "(" + fraction + ")*" + Text(n) &&
                                           e.SKAI_s == Text(value) && e.TKAI1_s == (value > 0 ? "+" + Text(value) : "") &&
                                           e.TKAI2_s.empty() && e.T_s[7] == Text(n / a) && e.T_s[8] == Text(n / c) &&
                                           e.T_s[9] == Text(b * n / a) && e.T_s[10] == Text(d * n / c) && TextsClean(11);
                        if (!exact && ++failures <= 3) {
                            ADD_FAILURE() << b << "/" << a << "-" << d << "/" << c << " * " << n << " = " << value;
                            ExpectKey(value);
                        }
                        values.insert(value);
                        ++draws;
                    }
        }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(draws, 2568);
    EXPECT_EQ(values.count(0), 0u);
    EXPECT_EQ(*values.begin(), -357);
    EXPECT_EQ(*values.rbegin(), 357);
}

TEST_F(EvrasseBracketsExactnessTest, ProblemSixteenEveryDraw) {
    int draws = 0, failures = 0;
    for (int64_t a = 101; a <= 800; ++a)
        for (int64_t h = 1; h <= 3; ++h) {
            const int64_t power = h == 1 ? 10 : h == 2 ? 100 : 1000;
            const int64_t value = a * power;
            for (int64_t k = 11; k <= 98; ++k) {
                NumbersAndKey(&Evrasse::EvrasseProblem16NumbersAndKey,
                              USixteen(static_cast<float>(a), static_cast<float>(h), static_cast<float>(k)));
                const bool exact = e.random.RND() == kSentinel &&
                                   e.EvrasseProblem16Exercise() == Text(a) + "*" + Text(power + k) + "-" + Text(a) + "*" + Text(k) &&
                                   e.T_s[4] == Text(power) && e.SKAI_s == Text(value) && e.TKAI_s[1][1] == Text(value) &&
                                   e.TKAI1_s == "+" + Text(value) && e.TKAI2_s.empty();
                if (!exact && ++failures <= 3) {
                    ADD_FAILURE() << a << "*" << power + k << "-" << a << "*" << k << " = " << value;
                    ExpectKey(value);
                }
                ++draws;
            }
        }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(draws, 184800);
}

}  // namespace
