// Bostrain problems 5 to 11, reciprocals and quotients of signed fractions: injected draws in;
// exercise, anchors, accepted answers and the three stages out; the repeat guard; a practice run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"

using namespace platform;
using namespace bostrain_test;

namespace {

// The random numbers a set-up takes when its repeat guard passes at once.
const std::map<int, size_t> kDrawsPerSetUp = {{5, 2}, {6, 1}, {7, 1}, {8, 6}, {9, 8}, {10, 5}, {11, 20}};

// A pool position of problem 5, whose denominator is drawn from positions 4 to 7 (5, 7, 11, 13).
float Prime5(float position) { return U(position, 4, 4); }

// Sets A, B and C of problem 11 as its worked example draws them: set A's first number is 11.
const std::vector<float> kUnseenSets = {0.1f, 0.1f, 0.1f, 0.9f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};

std::vector<float> Then(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Problem n set up on the random numbers us from FMAESU 0: it takes exactly as many as it
// should, draws the frame and instruction of its kind, and its guard keeps `guarded`.
class Problems05to11Fixture : public BostrainFixture {
protected:
    void SetUpInItsFrame(int problem, const std::vector<float>& us, float guarded) {
        SetUpOn(problem, us);
        EXPECT_EQ(us.size(), kDrawsPerSetUp.at(problem));
        const bool reciprocal = problem <= 7;
        EXPECT_EQ(b.WX2, reciprocal ? 432 : 304);
        EXPECT_EQ(b.WY2, reciprocal ? 144 : 99);
        EXPECT_EQ(b.FMAESU, guarded);
        EXPECT_EQ(RowAt(calls, 72, 15),
                  reciprocal ? (Row{64, "次の数の逆数を求めなさい。", 272}) : (Row{64, "次の計算をしなさい。", 224}));
    }
};

struct ReciprocalCase {
    int problem;
    std::vector<float> us;
    Row exercise;  // row 108
    float guarded;
    const char* key;
    std::vector<const char*> wrong;
    Row product;     // stage 2, row 288; the anchor is one blank cell after its end
    Row because;     // stage 3 on from the anchor, colour 15
    Row reciprocal;  // stage 3 after it, colour 13
};

const std::vector<ReciprocalCase> kReciprocalCases = {
    // Problem 5: a = 7, b = 3, the example; a = 13, b = 12, the longest; a = 5, b = 2.
    {5, {Prime5(5), U(3, 5, 2)}, {64, "①　－[３/７]", 128}, 7, "-7/3",
     {"mk-7/3", "-7,7", "-14/6", "7/3", "+7/3", "(-7/3)", "-3/7"},
     {32, "①　－[３/７]×（－[７/３]）＝１", 208}, {240, "だから　－[３/７]　の逆数は、", 432}, {432, "－[７/３]", 464}},
    {5, {Prime5(7), U(12, 11, 2)}, {64, "①　－[１２/１３]", 144}, 13, "-13/12", {"13/12", "-26/24", "-12/13", "-13,13"},
     {32, "①　－[１２/１３]×（－[１３/１２]）＝１", 240}, {272, "だから　－[１２/１３]　の逆数は、", 480},
     {480, "－[１３/１２]", 528}},
    {5, {Prime5(4), U(2, 3, 2)}, {64, "①　－[２/５]", 128}, 5, "-5/2", {"5/2", "-10/4", "-5,5"},
     {32, "①　－[２/５]×（－[５/２]）＝１", 208}, {240, "だから　－[２/５]　の逆数は、", 432}, {432, "－[５/２]", 464}},
    // Problem 6: n = 7, and n = 16 with its two-cell fraction.
    {6, {U(7, 12, 5)}, {96, "②　－[１/７]", 160}, 7, "-7", {"mk-7", "7", "+7", "(-7)", "-7/1", "-14/2", "-0,0"},
     {32, "②　－[１/７]×（－７）＝１", 208}, {224, "だから　－[１/７]　の逆数は、", 416}, {416, "－７", 448}},
    {6, {U(16, 12, 5)}, {96, "②　－[１/１６]", 176}, 16, "-16", {"16", "-16/1", "-32/2", "-1/16"},
     {32, "②　－[１/１６]×（－１６）＝１", 240}, {256, "だから　－[１/１６]　の逆数は、", 464}, {464, "－１６", 512}},
    // Problem 7: n = 7, n = 2 and n = 19.
    {7, {U(7, 18, 2)}, {112, "③　－７", 176}, 7, "-1/7", {"mk-1/7", "-7", "1/7", "+1/7", "-2/14", "1/-7", "-0,0"},
     {32, "③　－７×（－[１/７]）＝１", 208}, {224, "だから　－７　の逆数は、", 416}, {416, "－[１/７]", 448}},
    {7, {U(2, 18, 2)}, {112, "③　－２", 176}, 2, "-1/2", {"-2", "1/2", "-2/4"},
     {32, "③　－２×（－[１/２]）＝１", 208}, {224, "だから　－２　の逆数は、", 416}, {416, "－[１/２]", 448}},
    {7, {U(19, 18, 2)}, {112, "③　－１９", 192}, 19, "-1/19", {"-19", "1/19", "-2/38"},
     {32, "③　－１９×（－[１/１９]）＝１", 240}, {256, "だから　－１９　の逆数は、", 464}, {464, "－[１/１９]", 512}},
};

class BostrainReciprocalsTest : public Problems05to11Fixture {};

TEST_F(BostrainReciprocalsTest, ProblemsShowCheckAndExplainTheirReciprocals) {
    for (const ReciprocalCase& c : kReciprocalCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise.text);
        b.XI1 = b.YI1 = -1;
        SetUpInItsFrame(c.problem, c.us, c.guarded);
        EXPECT_EQ(RowAt(calls, 108, 15), c.exercise);
        EXPECT_EQ(b.XI1, -1) << "the set-up keeps no anchor";

        ExpectAnswerKey(c.problem, c.key, "", c.wrong);

        Stage(1);
        EXPECT_EQ(RowAt(calls, 180, 13), (Row{176, "＜逆数＞", 240}));
        EXPECT_EQ(RowAt(calls, 207, 11), (Row{32, "２つの数の積が１になるとき、", 256}));
        EXPECT_EQ(RowAt(calls, 234, 11), (Row{32, "一方の数を、他方の数の　　　　という。", 336}));
        EXPECT_EQ(RowAt(calls, 234, 13), (Row{224, "逆数", 256}));

        Stage(2);
        EXPECT_EQ(RowAt(calls, 288, 15), c.product);
        EXPECT_EQ(b.XI1, c.product.end + 16);
        EXPECT_EQ(b.YI1, 288);

        Stage(3);
        EXPECT_EQ(RowAt(calls, 288, 15), c.because);
        EXPECT_EQ(RowAt(calls, 288, 13), c.reciprocal);
    }
}

struct QuotientCase {
    int problem;
    std::vector<float> us;
    Row exercise;  // row 234; the anchor after it
    float guarded;
    const char *skai, *tkai1;
    std::vector<const char*> wrong;
    Row product;  // stage 1, row 306
    const char* sign;
    Row overOneBar;  // stage 2, row 378
    Row cancelled;   // stage 3, row 450
    Row result;      // stage 3, row 522 in colour 13
};

const std::vector<QuotientCase> kQuotientCases = {
    // Problem 8: the worked example (p = 3, q = 7, a = 2, b = 4, − and +); the whole quotients
    // +2 and −2; a positive one in lowest terms.
    {8, {0.75f, 0.25f, Pos(3, 3), Pos(4, 4), Num(2, 2), Num(4, 6)}, {64, "①　（－[２/３]）÷（＋[７/１２]）", 256}, 3,
     "-8/7", "-8/7", {"8/7", "+8/7", "-16/14", "(-8/7)", "-7/8", "-3,3"},
     {80, "＝（－[２/３]）×（＋[１２/７]）", 256}, "－", {80, "＝－[２×１２/３×７]", 176}, {80, "＝－[２×４/１×７]", 160},
     {80, "＝[－８/７]＝－[８/７]", 176}},
    {8, {0.25f, 0.25f, Pos(4, 3), Pos(2, 4), Num(4, 4), Num(1, 1)}, {64, "①　（＋[４/５]）÷（＋[２/５]）", 240}, 5,
     "+2", "2", {"2/1", "+2/1", "4/2", "-2", "(2)", "-5,5"},
     {80, "＝（＋[４/５]）×（＋[５/２]）", 240}, "＋", {80, "＝＋[４×５/５×２]", 160}, {80, "＝＋[４×１/１×２]", 160},
     {80, "＝＋[４/２]＝＋２", 176}},
    {8, {0.75f, 0.25f, Pos(4, 3), Pos(3, 4), Num(3, 4), Num(2, 2)}, {64, "①　（－[３/５]）÷（＋[３/１０]）", 256}, 5,
     "-2", "-2", {"2", "+2", "-6/3", "-2/1"},
     {80, "＝（－[３/５]）×（＋[１０/３]）", 256}, "－", {80, "＝－[３×１０/５×３]", 176}, {80, "＝－[３×２/１×３]", 160},
     {80, "＝[－６/３]＝－２", 176}},
    {8, {0.75f, 0.75f, Pos(2, 3), Pos(3, 4), Num(1, 1), Num(3, 4)}, {64, "①　（－[１/２]）÷（－[５/６]）", 240}, 2,
     "+3/5", "3/5", {"-3/5", "6/10", "+6/10", "5/3"},
     {80, "＝（－[１/２]）×（－[６/５]）", 240}, "＋", {80, "＝＋[１×６/２×５]", 160}, {80, "＝＋[１×３/１×５]", 160},
     {80, "＝＋[３/５]", 128}},
    // Problem 9 (no guard: FMAESU stays 0): its three examples, then t = d = 7, where the divisor
    // keeps 7 in both terms (14/21) and the quotient still comes out right.
    {9, {0.25f, 0.75f, Pos(2, 3), Pos(2, 3), Pos(2, 3), Pos(3, 3), Num(5, 6), Num(2, 4)},
     {64, "②　（＋[４/１５]）÷（－[１４/１５]）", 272}, 0, "-2/7", "-2/7", {"2/7", "+2/7", "-10/35", "-4/14"},
     {80, "＝（＋[４/１５]）×（－[１５/１４]）", 272}, "－", {80, "＝－[４×１５/１５×１４]", 192},
     {80, "＝－[２×５/５×７]", 160}, {80, "＝[－１０/３５]＝－[２/７]", 192}},
    {9, {0.75f, 0.75f, Pos(2, 3), Pos(2, 3), Pos(2, 3), Pos(3, 3), Num(5, 6), Num(2, 4)},
     {64, "②　（－[４/１５]）÷（－[１４/１５]）", 272}, 0, "+2/7", "2/7", {"-2/7", "10/35", "+10/35"},
     {80, "＝（－[４/１５]）×（－[１５/１４]）", 272}, "＋", {80, "＝＋[４×１５/１５×１４]", 192},
     {80, "＝＋[２×５/５×７]", 160}, {80, "＝＋[１０/３５]＝＋[２/７]", 192}},
    {9, {0.25f, 0.25f, Pos(2, 3), Pos(2, 3), Pos(2, 3), Pos(3, 3), Num(1, 6), Num(1, 4)},
     {64, "②　（＋[２/１５]）÷（＋[１４/３]）", 272}, 0, "+1/35", "1/35", {"-1/35", "2/70", "35"},
     {80, "＝（＋[２/１５]）×（＋[３/１４]）", 272}, "＋", {80, "＝＋[２×３/１５×１４]", 192},
     {80, "＝＋[１×１/５×７]", 160}, {80, "＝＋[１/３５]", 144}},
    {9, {0.75f, 0.25f, Pos(2, 3), Pos(4, 3), Pos(3, 3), Pos(4, 3), Num(3, 6), Num(4, 4)},
     {64, "②　（－[８/３５]）÷（＋[１４/２１]）", 272}, 0, "-12/35", "-12/35", {"12/35", "-168/490", "-24/70"},
     {80, "＝（－[８/３５]）×（＋[２１/１４]）", 272}, "－", {80, "＝－[８×２１/３５×１４]", 192},
     {80, "＝－[４×３/５×７]", 160}, {80, "＝[－１２/３５]＝－[１２/３５]", 208}},
    // Problem 10: its two worked cases, and the smallest denominator 2.
    {10, {0.75f, 0.25f, Pos(3, 3), Pos(4, 5), Num(4, 6)}, {64, "①　（－[１２/７]）÷（＋３）", 256}, 7, "-4/7", "-4/7",
     {"4/7", "-12/21", "(-4/7)", "-4/21", "-7,7"},
     {80, "＝（－[１２/７]）×（＋[１/３]）", 256}, "－", {80, "＝－[１２×１/７×３]", 176}, {80, "＝－[４×１/７×１]", 160},
     {80, "＝[－４/７]＝－[４/７]", 176}},
    {10, {0.75f, 0.75f, Pos(2, 3), Pos(5, 5), Num(5, 10)}, {64, "①　（－[１０/１１]）÷（－２）", 256}, 11, "+5/11",
     "5/11", {"-5/11", "10/22", "+10/22"},
     {80, "＝（－[１０/１１]）×（－[１/２]）", 256}, "＋", {80, "＝＋[１０×１/１１×２]", 176},
     {80, "＝＋[５×１/１１×１]", 176}, {80, "＝＋[５/１１]", 144}},
    {10, {0.25f, 0.75f, Pos(3, 3), Pos(2, 5), Num(1, 1)}, {64, "①　（＋[３/２]）÷（－３）", 240}, 2, "-1/2", "-1/2",
     {"1/2", "-3/6", "-2"},
     {80, "＝（＋[３/２]）×（－[１/３]）", 240}, "－", {80, "＝－[３×１/２×３]", 160}, {80, "＝－[１×１/２×１]", 160},
     {80, "＝[－１/２]＝－[１/２]", 176}},
    // Problem 11: its three worked examples on the same unseen sets, and p = d = 7, a whole result.
    {11, Then(kUnseenSets, {0.1f, 0.9f, 0.5f, 0.1f, 0.1f, 0.9f, 0.6f}), {64, "②　（＋[３/１０]）÷（－[１/１２]）", 272},
     11, "-18/5", "-18/5", {"18/5", "-36/10", "(-18/5)", "-3/10", "-11,11"},
     {80, "＝（＋[３/１０]）×（－１２）", 272}, "－", {80, "＝－[３×１２/１０]", 176}, {80, "＝－[３×６/５×１]", 160},
     {80, "＝[－１８/５]＝－[１８/５]", 208}},
    {11, Then(kUnseenSets, {0.9f, 0.9f, 0.5f, 0.1f, 0.1f, 0.9f, 0.6f}), {64, "②　（－[３/１０]）÷（－[１/１２]）", 272},
     11, "+18/5", "18/5", {"-18/5", "36/10"},
     {80, "＝（－[３/１０]）×（－１２）", 272}, "＋", {80, "＝＋[３×１２/１０]", 176}, {80, "＝＋[３×６/５×１]", 160},
     {80, "＝＋[１８/５]", 144}},
    {11, Then(kUnseenSets, {0.1f, 0.1f, Pos(4, 3), Pos(2, 3), Pos(2, 3), Num(3, 3), Num(2, 2)}),
     {64, "②　（＋[１/６]）÷（＋[１/１２]）", 256}, 11, "+2", "2", {"2/1", "+2/1", "6/3", "-2"},
     {80, "＝（＋[１/６]）×（＋１２）", 256}, "＋", {80, "＝＋[１×１２/６]", 176}, {80, "＝＋[１×６/３×１]", 160},
     {80, "＝＋[６/３]＝＋２", 176}},
    {11, Then(kUnseenSets, {0.25f, 0.75f, Pos(2, 3), Pos(4, 3), Pos(4, 3), Num(3, 3), Num(6, 6)}),
     {64, "②　（＋[６/４９]）÷（－[１/１４７]）", 288}, 11, "-18", "-18", {"18", "-126/7", "-18/1"},
     {80, "＝（＋[６/４９]）×（－１４７）", 288}, "－", {80, "＝－[６×１４７/４９]", 192}, {80, "＝－[６×２１/７×１]", 176},
     {80, "＝[－１２６/７]＝－１８", 224}},
};

class BostrainQuotientsTest : public Problems05to11Fixture {
protected:
    // Problems 8 and 10 keep their anchor in XI1 with YI2, problems 9 and 11 in XI2 with YI2.
    float AnchorX(int problem) const { return problem == 8 || problem == 10 ? b.XI1 : b.XI2; }
};

TEST_F(BostrainQuotientsTest, ProblemsShowCheckAndExplainTheirQuotients) {
    for (const QuotientCase& c : kQuotientCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise.text);
        SetUpInItsFrame(c.problem, c.us, c.guarded);
        EXPECT_EQ(RowAt(calls, 234, 15), c.exercise);
        EXPECT_EQ(AnchorX(c.problem), c.exercise.end);
        EXPECT_EQ(b.YI2, 234);

        ExpectAnswerKey(c.problem, c.skai, c.tkai1, c.wrong);

        // Stage 1: the rule for dividing, the sign rules right of the frame, the note after the
        // exercise, the product with the reciprocal and its sign.
        Stage(1);
        EXPECT_EQ(RowAt(calls, 108, 11), (Row{96, "＜除法を乗法に＞　　　　　　　（＋）×（－）→－，（－）×（－）→＋", 640}));
        EXPECT_EQ(RowAt(calls, 135, 13), (Row{32, "正の数・負の数でわるには、　　　　　　＜絶対値は積＞", 448}));
        EXPECT_EQ(RowAt(calls, 162, 13), (Row{32, "その数の　　　　をかければよい。", 288}));
        EXPECT_EQ(RowAt(calls, 162, 11), (Row{112, "逆数", 144}));
        EXPECT_EQ(RowAt(calls, 54, 11), (Row{336, "＜符号＞", 400}));
        EXPECT_EQ(RowAt(calls, 81, 13), (Row{336, "（＋）×（＋）→＋，（－）×（＋）→－", 640}));
        const float note = c.exercise.end + 48;
        EXPECT_EQ(RowAt(calls, 234, 13), (Row{note, "逆数をかける。", note + 112}));
        EXPECT_EQ(RowAt(calls, 306, 15), c.product);
        EXPECT_EQ(AnchorX(c.problem), c.product.end);
        EXPECT_EQ(b.YI2, 306);
        const float sign = c.product.end + 48;
        EXPECT_EQ(RowAt(calls, 306, 13), (Row{sign, std::string("符号は、") + c.sign, sign + 80}));

        Stage(2);
        EXPECT_EQ(RowAt(calls, 378, 15), c.overOneBar);
        EXPECT_EQ(AnchorX(c.problem), c.overOneBar.end);
        EXPECT_EQ(b.YI2, 378);
        EXPECT_EQ(RowAt(calls, 378, 13), (Row{c.overOneBar.end + 48, "約分する。", c.overOneBar.end + 128}));

        Stage(3);
        EXPECT_EQ(RowAt(calls, 450, 15), c.cancelled);
        EXPECT_EQ(RowAt(calls, 522, 13), c.result);
    }
}

TEST_F(BostrainQuotientsTest, RepeatGuardDrawsTheGuardedSetAgain) {
    const std::vector<GuardCase> cases = {
        {5, 7, {Prime5(5), U(3, 5, 2), Prime5(6), U(4, 9, 2)}, "①　－[４/１１]", 11},
        {6, 7, {U(7, 12, 5), U(9, 12, 5)}, "②　－[１/９]", 9},
        {7, 7, {U(7, 18, 2), U(12, 18, 2)}, "③　－１２", 12},
        // p = 3 again: the signs, the pool and every number are drawn anew.
        {8, 3, {0.75f, 0.25f, Pos(3, 3), Pos(4, 4), Num(2, 2), Num(4, 6), 0.25f, 0.25f, Pos(2, 3), Pos(2, 4), Num(1, 1),
                Num(2, 2)},
         "①　（＋[１/２]）÷（＋[３/４]）", 2},
        {10, 7, {0.75f, 0.25f, Pos(3, 3), Pos(4, 5), Num(4, 6), 0.75f, 0.75f, Pos(2, 3), Pos(5, 5), Num(5, 10)},
         "①　（－[１０/１１]）÷（－２）", 11},
        // Set A's unseen first number 11 again: set A alone is drawn anew (its first number now
        // 3), then sets B, C and D once each.
        {11, 11, Then(Then({0.1f, 0.1f, 0.1f, 0.9f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.5f}, std::vector<float>(8, 0.1f)),
                      {0.1f, 0.9f, 0.5f, 0.1f, 0.1f, 0.9f, 0.6f}),
         "②　（＋[３/１０]）÷（－[１/１２]）", 3},
    };
    for (const GuardCase& c : cases) ExpectGuardRedraws(c);
}

// Problem 9 has no guard: after problem 8 with p = 3 it leaves FMAESU at 3, so problem 10 still
// draws again when its denominator comes out 3.
TEST_F(BostrainQuotientsTest, ProblemNineLeavesTheGuardAsItFoundIt) {
    Inject({0.75f, 0.25f, Pos(3, 3), Pos(4, 4), Num(2, 2), Num(4, 6)});
    SetUpProblem(8);
    EXPECT_TRUE(UsedExactlyTheDraws());
    EXPECT_EQ(b.FMAESU, 3);
    Inject({0.25f, 0.75f, Pos(2, 3), Pos(2, 3), Pos(2, 3), Pos(3, 3), Num(5, 6), Num(2, 4)});
    SetUpProblem(9);
    EXPECT_TRUE(UsedExactlyTheDraws());
    EXPECT_EQ(b.FMAESU, 3);
    Inject({0.25f, 0.25f, Pos(2, 3), Pos(2, 5), Num(1, 2), 0.75f, 0.25f, Pos(3, 3), Pos(4, 5), Num(4, 6)});
    SetUpProblem(10);
    EXPECT_TRUE(UsedExactlyTheDraws());
    EXPECT_EQ(RowAt(calls, 234, 15).text, "①　（－[１２/７]）÷（＋３）");
    EXPECT_EQ(b.FMAESU, 7);
}

// Practice from problem 5 through problem 8, each answered with forms that must be wrong before
// the right one: each wrong form uses its attempt and the problem goes on whole.
class BostrainQuotientsPracticeTest : public BostrainPracticeFixture {};

TEST_F(BostrainQuotientsPracticeTest, WrongFormsUseTheirAttemptsAndTheRightOneStillCounts) {
    Inject({Prime5(5), U(3, 5, 2), U(12, 12, 5), U(3, 18, 2), 0.25f, 0.25f, Pos(4, 3), Pos(2, 4), Num(4, 4), Num(1, 1)});
    host.SetScript(
        "15{Enter}"
        "mk-7/3{Enter}{Space}(-7/3){Enter}{Space}-{F1}3{Enter}7{Enter}{Enter}2"  // problem 5: -7/3
        "-7,7{Enter}{Space}-{F1}1{Enter}12{Enter}{Enter}{Space}-12{Enter}2"     // problem 6: -12
        "-{F1}6{Enter}2{Enter}{Enter}{Space}-1/3{Enter}2"                        // problem 7: -1/3
        "2/1{Enter}{Space}2{Enter}");                                            // problem 8: +2
    EXPECT_EQ(b.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_TRUE(UsedExactlyTheDraws());

    EXPECT_EQ(keysAtDriver, (std::vector<std::string>{"-7/3  ", "-12  ", "-1/3  ", "+2 2 "}));
    const std::vector<Verdict> expected = {{1, "mk-7/3", 1}, {2, "(-7/3)", 1}, {3, "-7/3", 2}, {1, "-7,7", 1},
                                           {2, "-12/1", 1},  {3, "-12", 2},    {1, "-2/6", 1}, {2, "-1/3", 2},
                                           {1, "2/1", 1},    {2, "2", 2}};
    EXPECT_EQ(verdicts, expected);
    EXPECT_EQ(b.IM, 8);

    // Problem 8's stages, 2 and 3 after the right second answer, stand under its exercise.
    const std::vector<DrawCall> shown = SinceLastSetUp();
    EXPECT_EQ(RowAt(shown, 234, 15).text, "①　（＋[４/５]）÷（＋[２/５]）");
    EXPECT_EQ(RowAt(shown, 306, 15).text, "＝（＋[４/５]）×（＋[５/２]）");
    EXPECT_EQ(RowAt(shown, 378, 15).text, "＝＋[４×５/５×２]");
    EXPECT_EQ(RowAt(shown, 522, 13).text, "＝＋[４/２]＝＋２");
}

}  // namespace
