// Evrasse problems 1 to 4: a power of a and of -a answered in two fields, each field marked on
// its own; injected draws in, exercise, keys, marks, verdicts and the three stages out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace platform;
using namespace evrasse_test;

namespace {

// The u that draws a from 1 to 5.
float UA(float a) { return U(a, 5, 1); }

struct AttemptCase {
    const char* keys;
    const char* marks;
    bool right;
};

struct PairCase {
    int problem;
    float fmaesu;
    std::vector<float> draws;  // the a values drawn, in order
    float a;
    const char* items[2];      // the exercise rows at y 99 and 126, from x 64
    const char* labels[2];     // TANI$(0), TANI$(1)
    const char* keys[2][2];    // TKAI$(k,1), TKAI$(k,2)
    const char* skai;
    std::vector<AttemptCase> attempts;
    std::vector<ScreenRow> stage1;
    float anchors[4];          // after stage 1: X, Y of the first row's end, X, Y of the second's
    std::vector<ScreenRow> stage2;
    float secondAnchorX;       // after stage 2
    std::vector<ScreenRow> stage3;
};

const std::vector<PairCase> kCases = {
    {1, 0, {3}, 3, {"①　３^2", "②　（－３）^2"}, {" ① ", "　②　"}, {{"9", "+9"}, {"9", "+9"}}, "99",
     {{"9{Enter}9{Enter}", "○○", true},
      {"+9{Enter}+9{Enter}", "○○", true},
      {"+{Enter}9{Enter}", "×○", false},
      {"9{Enter}-9{Enter}", "○×", false},
      {"(9){Enter}09{Enter}", "××", false},
      {"-3{Enter},3{Enter}", "××", false}},
     {{64, 252, 15, "①　３^2＝３×３"}, {64, 306, 15, "②　（－３）^2"}},
     {192, 252, 176, 306},
     {{176, 306, 15, "＝（－３）×（－３）"}, {432, 306, 11, "－　が２個"}},
     336,
     {{192, 252, 13, "＝９"}, {336, 306, 13, "＝９"}}},
    // The repeat guard draws a alone again; a = 4 and 161, 6 joining to SKAI$.
    {1, 3, {3, 3, 4}, 4, {"①　４^2", "②　（－４）^2"}, {" ① ", "　②　"}, {{"16", "+16"}, {"16", "+16"}}, "1616",
     {{"16{Enter}+16{Enter}", "○○", true}, {"161{Enter}6{Enter}", "××", false}, {"-4,{Enter}4{Enter}", "××", false}},
     {{64, 252, 15, "①　４^2＝４×４"}, {64, 306, 15, "②　（－４）^2"}},
     {192, 252, 176, 306},
     {{176, 306, 15, "＝（－４）×（－４）"}, {432, 306, 11, "－　が２個"}},
     336,
     {{192, 252, 13, "＝１６"}, {336, 306, 13, "＝１６"}}},
    {2, 0, {3}, 3, {"③　３^3", "④　（－３）^3"}, {" ③ ", "　④　"}, {{"27", "+27"}, {"-27", "-27"}}, "27-27",
     {{"27{Enter}-27{Enter}", "○○", true},
      {"+27{Enter}-27{Enter}", "○○", true},
      {"27{Enter}27{Enter}", "○×", false},
      {"27-{Enter}27{Enter}", "××", false},
      {"mk{Enter}+27{Enter}", "××", false},
      {"27{Enter}(-27){Enter}", "○×", false}},
     {{64, 252, 15, "③　３^3＝３×３×３"}, {64, 306, 15, "④　（－３）^3"}},
     {224, 252, 176, 306},
     {{176, 306, 15, "＝（－３）×（－３）×（－３）"}, {512, 306, 11, "－　が３個"}},
     416,
     {{224, 252, 13, "＝２７"}, {416, 306, 13, "＝－２７"}}},
    // The largest cube: =-125 ends at x 496, before the note.
    {2, 1, {1, 5}, 5, {"③　５^3", "④　（－５）^3"}, {" ③ ", "　④　"}, {{"125", "+125"}, {"-125", "-125"}}, "125-125",
     {{"125{Enter}-125{Enter}", "○○", true}, {"-125{Enter}125{Enter}", "××", false}},
     {{64, 252, 15, "③　５^3＝５×５×５"}, {64, 306, 15, "④　（－５）^3"}},
     {224, 252, 176, 306},
     {{176, 306, 15, "＝（－５）×（－５）×（－５）"}, {512, 306, 11, "－　が３個"}},
     416,
     {{224, 252, 13, "＝１２５"}, {416, 306, 13, "＝－１２５"}}},
    {3, 0, {3}, 3, {"①　－３^2", "②　－（－３）^2"}, {" ① ", "　②　"}, {{"-9", "-9"}, {"-9", "-9"}}, "-9-9",
     {{"-9{Enter}-9{Enter}", "○○", true},
      {"mk{Enter}-9{Enter}", "×○", false},
      {"-9-{Enter}9{Enter}", "××", false},
      {"-9{Enter}9{Enter}", "○×", false},
      {"(-9){Enter}(-9){Enter}", "××", false},
      {"+9{Enter}-09{Enter}", "××", false}},
     {{64, 252, 15, "①　－３^2＝－３×３"}, {64, 306, 15, "②　－（－３）^2"}},
     {224, 252, 192, 306},
     {{192, 306, 15, "＝－（－３）×（－３）"}, {320, 252, 11, "－　が１個"}, {464, 306, 11, "－　が３個"}},
     368,
     {{224, 252, 13, "＝－９"}, {368, 306, 13, "＝－９"}}},
    {4, 0, {2}, 2, {"③　－２^3", "④　－（－２）^3"}, {" ③ ", "　④　"}, {{"-8", "-8"}, {"8", "+8"}}, "-88",
     {{"-8{Enter}8{Enter}", "○○", true},
      {"-8{Enter}+8{Enter}", "○○", true},
      {"-{Enter}88{Enter}", "××", false},
      {"-8{Enter}-8{Enter}", "○×", false},
      {"8{Enter}8{Enter}", "×○", false},
      {"mk{Enter}-8{Enter}", "××", false}},
     {{64, 252, 15, "③　－２^3＝－２×２×２"}, {64, 306, 15, "④　－（－２）^3"}},
     {256, 252, 192, 306},
     {{192, 306, 15, "＝－（－２）×（－２）×（－２）"}, {352, 252, 11, "－　が１個"}, {544, 306, 11, "－　が４個"}},
     448,
     {{256, 252, 13, "＝－８"}, {448, 306, 13, "＝８"}}},
};

class EvrassePowerPairsTest : public EvrasseFixture {};

TEST_F(EvrassePowerPairsTest, ProblemsShowMarkAndExplainBothItems) {
    for (const PairCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + ", a = " + std::to_string(c.a));
        e.FMAESU = c.fmaesu;
        std::vector<float> us;
        for (float a : c.draws) us.push_back(UA(a));
        Inject(us);
        SetUpProblem(c.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(e.T[1], c.a);
        EXPECT_EQ(e.FMAESU, c.a);
        ExpectRows({{64, 72, 15, "次の計算をしなさい。"}, {64, 99, 15, c.items[0]}, {64, 126, 15, c.items[1]}});
        EXPECT_EQ(e.WY2, 162);

        EXPECT_EQ(e.KOTAE_SU, 2);
        EXPECT_EQ(ToUtf8(e.TANI_s[0]), c.labels[0]);
        EXPECT_EQ(ToUtf8(e.TANI_s[1]), c.labels[1]);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(e.TKAI_s[k][1], c.keys[k - 1][0]);
            EXPECT_EQ(e.TKAI_s[k][2], c.keys[k - 1][1]);
        }
        EXPECT_EQ(e.SKAI_s, c.skai);
        EXPECT_EQ(e.TKAI1_s, "");
        EXPECT_EQ(e.TKAI2_s, "");
        for (const AttemptCase& t : c.attempts) {
            const Attempt attempt = Answer(t.keys);
            EXPECT_EQ(attempt.marks, t.marks) << t.keys;
            EXPECT_EQ(attempt.right, t.right) << t.keys;
        }

        const int first = kEvrassePowerPairs[c.problem - 1].anchors[0];
        const int second = kEvrassePowerPairs[c.problem - 1].anchors[1];
        Stage(1);
        ExpectRows(c.stage1);
        EXPECT_EQ(e.X_a[first], c.anchors[0]);
        EXPECT_EQ(e.Y_a[first], c.anchors[1]);
        EXPECT_EQ(e.X_a[second], c.anchors[2]);
        EXPECT_EQ(e.Y_a[second], c.anchors[3]);
        Stage(2);
        ExpectRows(c.stage2);
        EXPECT_EQ(e.X_a[second], c.secondAnchorX);
        EXPECT_EQ(e.X_a[first], c.anchors[0]);
        Stage(3);
        ExpectRows(c.stage3);
        EXPECT_EQ(e.JYOU, 0);
    }
}

// Every a of every problem: each field accepts exactly its value, with "+" only when positive.
TEST_F(EvrassePowerPairsTest, EveryDrawGivesTheExactValuesOfBothItems) {
    for (const EvrassePowerPair& pair : kEvrassePowerPairs) {
        for (int64_t a = 1; a <= 5; ++a) {
            SCOPED_TRACE("problem " + std::to_string(pair.problem) + ", a = " + std::to_string(a));
            e.FMAESU = 0;
            Inject({UA(static_cast<float>(a))});
            calls.clear();
            e.PowerPairNumbersAndKey(pair);
            ASSERT_TRUE(UsedExactlyTheDraws());
            EXPECT_TRUE(calls.empty()) << "the number and key step drew";

            const int64_t sign = pair.negated ? -1 : 1;
            int64_t power = 1, negativePower = 1;
            for (int i = 0; i < pair.exponent; ++i) {
                power *= a;
                negativePower *= -a;
            }
            const int64_t values[2] = {sign * power, sign * negativePower};
            std::string joined;
            for (int k = 1; k <= 2; ++k) {
                const std::string text = std::to_string(values[k - 1]);
                joined += text;
                EXPECT_EQ(e.TKAI_s[k][1], text);
                EXPECT_EQ(e.TKAI_s[k][2], values[k - 1] > 0 ? "+" + text : text);
            }
            EXPECT_EQ(e.SKAI_s, joined);
            EXPECT_EQ(e.T_s[12], "(-" + std::to_string(a) + ")");
            ExpectNoExponentLeftOver(pair.problem, {UA(static_cast<float>(a))});
        }
    }
}

// Field ② cannot take back field ①, and the clear key starts the answer again at field ①.
TEST_F(EvrassePowerPairsTest, FieldOneStaysEndedUntilTheClearKey) {
    auto labelPixels = [this] {
        int lit = 0;
        for (int y = 576; y < 592; ++y)
            for (int x = 528; x < 544; ++x) lit += e.canvas.At(x, y) != 0;
        return lit;
    };
    const struct {
        const char* keys;
        const char* marks;
        bool right;
        const char* joined;
    } cases[] = {
        {"9{Enter}{BS}9{Enter}", "○○", true, "99"},
        {"9{Enter}{BS}{BS}{BS}9{Enter}", "○○", true, "99"},
        {"9{Enter}{Esc}9{Enter}9{Enter}", "○○○", true, "99"},
        {"1{Enter}4{Esc}9{Enter}9{Enter}", "×○○", true, "99"},
        {"9{Enter}9{Esc}1{Enter}9{Enter}", "○×○", false, "19"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        e.FMAESU = 0;
        Inject({UA(3)});
        SetUpProblem(1);
        ASSERT_TRUE(UsedExactlyTheDraws());
        const Attempt attempt = Answer(c.keys);
        EXPECT_EQ(attempt.marks, c.marks);
        EXPECT_EQ(attempt.right, c.right);
        EXPECT_EQ(e.KKAI_s[1] + e.KKAI_s[2], c.joined);
        EXPECT_GT(labelPixels(), 0) << "the label ② after field ① was erased";
    }
}

}  // namespace
