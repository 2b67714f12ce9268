// Bostrain problems 12 to 19, products of several signed factors and chains of divisions:
// injected draws in; exercise, anchor, accepted answers and the three stages out; the repeat guard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"

using namespace platform;
using namespace bostrain_test;

namespace {

// The random numbers a set-up takes when its repeat guard passes at once.
const std::map<int, size_t> kDrawsPerSetUp = {{12, 10}, {13, 10}, {14, 7}, {15, 7},
                                              {16, 6},  {17, 6},  {18, 8}, {19, 8}};

constexpr float kPlus = 0.25f, kMinus = 0.75f;  // a sign draw, and the first of two candidates
constexpr float kFirst = 0.25f, kSecond = 0.75f;

// Draws the unseen set of problems 12 and 13 takes, which nothing shown depends on.
const std::vector<float> kUnseenThree = {U(4, 5, 1), U(2, 3, 1), kMinus, kPlus};  // a = 13
const std::vector<float> kUnseenFour = {U(4, 4, 3), U(1, 2, 1), kPlus, kPlus, kPlus, kPlus};

std::vector<float> Then(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What a stage draws: a row of one colour at y.
struct Drawn {
    float y;
    int colour;
    Row row;
};

struct Case {
    int problem;
    std::vector<float> us;
    Row exercise;  // row 234 in colour 15; the anchor stands after it
    float guarded;
    const char *skai, *tkai1;
    std::vector<const char*> wrong;
    std::vector<Drawn> stage1, stage2, stage3;
    float anchorAfterStage2;  // the anchor's x once stage 2 has drawn
};

// The sign rules of a product, right of the frame, which stage 1 of every problem draws; the
// rules for dividing beside them in problems 16 to 19.
const std::vector<Drawn> kSignCountPanel = {
    {54, 11, {336, "＜乗法の計算結果の符号＞", 528}},
    {81, 13, {336, "（－）が偶数個　→　＋", 512}},
    {108, 11, {336, "（－）が奇数個　→　－", 512}},
};
const std::vector<Drawn> kReciprocalPanel = {
    {54, 11, {336, "＜乗法の計算結果の符号＞", 528}},
    {81, 13, {336, "（－）が偶数個　→　＋", 512}},
    {108, 11, {96, "＜除法を乗法に＞　　　　　　　（－）が奇数個　→　－", 512}},
    {135, 13, {32, "正の数・負の数でわるには、", 240}},
    {162, 13, {32, "その数の　　　　をかければよい。", 288}},
    {162, 11, {112, "逆数", 144}},
};

const std::vector<Case> kCases = {
    // Problem 12: its worked example (two negative factors), one negative factor (−70), and three
    // (the largest, −680).
    {12, Then({U(4, 5, 1), U(2, 3, 1), kMinus, kPlus}, kUnseenFour), {64, "①　（－１３）×（＋４）×（－５）", 336}, 13,
     "+260", "260", {"(+260)", "-260", "+0260", "0260", "260/1", "-13,13"},
     {{234, 13, {384, "符号は、＋", 464}}, {306, 15, {80, "＝＋（１３×４×５）", 240}}},
     {{306, 13, {288, "４×５　から計算する。", 464}}, {378, 15, {80, "＝＋（１３×２０）", 224}}},
     {{450, 13, {80, "＝＋２６０", 160}}}, 240},
    {12, Then({U(2, 5, 1), U(1, 3, 1), kPlus, kPlus}, kUnseenFour), {64, "①　（＋７）×（＋２）×（－５）", 320}, 7,
     "-70", "-70", {"70", "+70", "(-70)", "-070", "-7,7"},
     {{234, 13, {368, "符号は、－", 448}}, {306, 15, {80, "＝－（７×２×５）", 224}}},
     {{306, 13, {272, "２×５　から計算する。", 448}}, {378, 15, {80, "＝－（７×１０）", 208}}},
     {{450, 13, {80, "＝－７０", 144}}}, 224},
    {12, Then({U(5, 5, 1), U(3, 3, 1), kMinus, kMinus}, kUnseenFour), {64, "①　（－１７）×（－８）×（－５）", 336}, 17,
     "-680", "-680", {"680", "+680"},
     {{234, 13, {384, "符号は、－", 464}}, {306, 15, {80, "＝－（１７×８×５）", 240}}},
     {{306, 13, {288, "８×５　から計算する。", 464}}, {378, 15, {80, "＝－（１７×４０）", 224}}},
     {{450, 13, {80, "＝－６８０", 160}}}, 240},
    // Problem 13: its worked example after an unseen first factor 7; two negative factors; all four.
    {13, Then({U(2, 5, 1), U(1, 3, 1), kPlus, kPlus}, {U(4, 4, 3), U(1, 2, 1), kMinus, kMinus, kPlus, kMinus}),
     {64, "②　（－１３）×（－５）×（＋３）×（－２）", 416}, 7, "-390", "-390", {"390", "+390", "(-390)", "-0390", "-7,7"},
     {{234, 13, {464, "符号は、－", 544}}, {306, 15, {80, "＝－（１３×５×３×２）", 272}}},
     {{306, 13, {320, "５×２　から計算する。", 496}}, {378, 15, {80, "＝－（１３×３×１０）", 256}}},
     {{450, 13, {80, "＝－３９０", 160}}}, 272},
    {13, Then(kUnseenThree, {U(6, 4, 3), U(2, 2, 1), kPlus, kMinus, kMinus, kPlus}),
     {64, "②　（＋１９）×（－５）×（－７）×（＋２）", 416}, 13, "+1330", "1330", {"-1330", "(+1330)", "1330/1"},
     {{234, 13, {464, "符号は、＋", 544}}, {306, 15, {80, "＝＋（１９×５×７×２）", 272}}},
     {{306, 13, {320, "５×２　から計算する。", 496}}, {378, 15, {80, "＝＋（１９×７×１０）", 256}}},
     {{450, 13, {80, "＝＋１３３０", 176}}}, 272},
    {13, Then(kUnseenThree, {U(3, 4, 3), U(1, 2, 1), kMinus, kMinus, kMinus, kMinus}),
     {64, "②　（－１１）×（－５）×（－３）×（－２）", 416}, 13, "+330", "330", {"-330"},
     {{234, 13, {464, "符号は、＋", 544}}, {306, 15, {80, "＝＋（１１×５×３×２）", 272}}},
     {{306, 13, {320, "５×２　から計算する。", 496}}, {378, 15, {80, "＝＋（１１×３×１０）", 256}}},
     {{450, 13, {80, "＝＋３３０", 160}}}, 272},
    // Problem 14: its two worked examples, and p = 3 with the widest fractions.
    {14, {kFirst, U(3, 5, 3), U(3, 4, 3), U(3, 3, 3), kPlus, kMinus, kPlus},
     {64, "①　（＋[５/２２]）×（－[２/７]）×（＋[２１/５]）", 352}, 2, "-3/11", "-3/11",
     {"3/11", "+3/11", "-6/22", "(-3/11)", "-11/3", "-210/770", "-2,2"},
     {{234, 13, {400, "符号は、－", 480}}, {306, 15, {80, "＝－[５×２×２１/２２×７×５]", 208}},
      {306, 13, {256, "約分する。", 336}}},
     {{378, 15, {80, "＝－[１×１×３/１１×１×１]", 208}}},
     {{450, 13, {80, "＝[－３/１１]＝－[３/１１]", 192}}}, 208},
    {14, {kFirst, U(3, 5, 3), U(3, 4, 3), U(3, 3, 3), kMinus, kMinus, kPlus},
     {64, "①　（－[５/２２]）×（－[２/７]）×（＋[２１/５]）", 352}, 2, "+3/11", "3/11", {"-3/11", "210/770", "03/11"},
     {{234, 13, {400, "符号は、＋", 480}}, {306, 15, {80, "＝＋[５×２×２１/２２×７×５]", 208}},
      {306, 13, {256, "約分する。", 336}}},
     {{378, 15, {80, "＝＋[１×１×３/１１×１×１]", 208}}},
     {{450, 13, {80, "＝＋[３/１１]", 144}}}, 208},
    {14, {kSecond, U(7, 5, 3), U(6, 4, 3), U(5, 3, 3), kMinus, kMinus, kMinus},
     {64, "①　（－[１７/３３]）×（－[３/１３]）×（－[２６/１７]）", 368}, 3, "-2/11", "-2/11", {"2/11", "-3,3"},
     {{234, 13, {416, "符号は、－", 496}}, {306, 15, {80, "＝－[１７×３×２６/３３×１３×１７]", 240}},
      {306, 13, {288, "約分する。", 368}}},
     {{378, 15, {80, "＝－[１×１×２/１１×１×１]", 208}}},
     {{450, 13, {80, "＝[－２/１１]＝－[２/１１]", 192}}}, 240},
    // Problem 15: its two worked examples.
    {15, {kFirst, U(3, 5, 3), U(3, 4, 3), U(3, 3, 3), kMinus, kPlus, kMinus},
     {64, "②　（－[５/２２]）×（＋２１）×（－[２/７]）", 352}, 2, "+15/11", "15/11",
     {"-15/11", "+210/154", "210/154", "(+15/11)", "11/15", "015/11", "-0,0"},
     {{234, 13, {400, "符号は、＋", 480}}, {306, 15, {80, "＝＋[５×２１×２/２２×７]", 208}},
      {306, 13, {256, "約分する。", 336}}},
     {{378, 15, {80, "＝＋[５×３×１/１１×１]", 192}}},
     {{450, 13, {80, "＝＋[１５/１１]", 144}}}, 208},
    {15, {kSecond, U(4, 5, 3), U(3, 4, 3), U(4, 3, 3), kPlus, kPlus, kMinus},
     {64, "②　（＋[７/３９]）×（＋１０）×（－[３/５]）", 352}, 3, "-14/13", "-14/13", {"14/13", "+14/13", "-140/130"},
     {{234, 13, {400, "符号は、－", 480}}, {306, 15, {80, "＝－[７×１０×３/３９×５]", 208}},
      {306, 13, {256, "約分する。", 336}}},
     {{378, 15, {80, "＝－[７×２×１/１３×１]", 192}}},
     {{450, 13, {80, "＝[－１４/１３]＝－[１４/１３]", 208}}}, 208},
    // Problem 16: its worked example, its negative variant, and b = 17, c = 13 (the widest).
    {16, {kFirst, U(4, 5, 3), U(4, 4, 3), kPlus, kMinus, kMinus}, {64, "①　（＋１４）÷（－７）×（－１１）", 352}, 2,
     "+22", "22", {"22/1", "+22/1", "(+22)", "-22", "022", "-2,2"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}}, {306, 15, {80, "＝（＋１４）×（－[１/７]）×（－１１）", 352}},
      {306, 13, {400, "符号は、＋", 480}}},
     {{378, 15, {80, "＝＋[１４×１１/７]", 192}}, {378, 13, {240, "約分する。", 320}},
      {450, 15, {80, "＝＋[２×１１/１]", 176}}},
     {{522, 13, {80, "＝＋[２２/１]＝＋２２", 208}}}, 176},
    {16, {kFirst, U(4, 5, 3), U(4, 4, 3), kMinus, kPlus, kPlus}, {64, "①　（－１４）÷（＋７）×（＋１１）", 352}, 2,
     "-22", "-22", {"22", "+22", "-22/1"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}}, {306, 15, {80, "＝（－１４）×（＋[１/７]）×（＋１１）", 352}},
      {306, 13, {400, "符号は、－", 480}}},
     {{378, 15, {80, "＝－[１４×１１/７]", 192}}, {378, 13, {240, "約分する。", 320}},
      {450, 15, {80, "＝－[２×１１/１]", 176}}},
     {{522, 13, {80, "＝[－２２/１]＝－２２", 208}}}, 176},
    {16, {kSecond, U(7, 5, 3), U(6, 4, 3), kPlus, kMinus, kMinus}, {64, "①　（＋５１）÷（－１７）×（－１３）", 368}, 3,
     "+39", "39", {"-39", "51/17"},
     {{234, 13, {416, "逆数をかけ、乗法になおす。", 624}}, {306, 15, {80, "＝（＋５１）×（－[１/１７]）×（－１３）", 368}},
      {306, 13, {416, "符号は、＋", 496}}},
     {{378, 15, {80, "＝＋[５１×１３/１７]", 192}}, {378, 13, {240, "約分する。", 320}},
      {450, 15, {80, "＝＋[３×１３/１]", 176}}},
     {{522, 13, {80, "＝＋[３９/１]＝＋３９", 208}}}, 176},
    // Problem 17: its worked example, its positive variant, and the one-digit divisor 6.
    {17, {kSecond, U(3, 5, 3), U(3, 4, 3), kMinus, kPlus, kPlus}, {64, "②　（－７０）÷（＋２）÷（＋１５）", 352}, 5,
     "-7/3", "-7/3", {"7/3", "+7/3", "-70/30", "-3/7", "(-7/3)", "-2", "-3,3"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}},
      {306, 15, {80, "＝（－７０）×（＋[１/２]）×（＋[１/１５]）", 352}}, {306, 13, {400, "符号は、－", 480}}},
     {{378, 15, {80, "＝－[７０/２×１５]", 176}}, {378, 13, {224, "約分する。", 304}},
      {450, 15, {80, "＝－[７/１×３]", 160}}},
     {{522, 13, {80, "＝[－７/３]＝－[７/３]", 176}}}, 160},
    {17, {kSecond, U(3, 5, 3), U(3, 4, 3), kMinus, kMinus, kPlus}, {64, "②　（－７０）÷（－２）÷（＋１５）", 352}, 5,
     "+7/3", "7/3", {"-7/3", "70/30"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}},
      {306, 15, {80, "＝（－７０）×（－[１/２]）×（＋[１/１５]）", 352}}, {306, 13, {400, "符号は、＋", 480}}},
     {{378, 15, {80, "＝＋[７０/２×１５]", 176}}, {378, 13, {224, "約分する。", 304}},
      {450, 15, {80, "＝＋[７/１×３]", 160}}},
     {{522, 13, {80, "＝＋[７/３]", 128}}}, 160},
    {17, {kFirst, U(3, 5, 3), U(3, 4, 3), kPlus, kPlus, kPlus}, {64, "②　（＋７０）÷（＋５）÷（＋６）", 336}, 2,
     "+7/3", "7/3", {"-7/3", "70/30"},
     {{234, 13, {384, "逆数をかけ、乗法になおす。", 592}},
      {306, 15, {80, "＝（＋７０）×（＋[１/５]）×（＋[１/６]）", 336}}, {306, 13, {384, "符号は、＋", 464}}},
     {{378, 15, {80, "＝＋[７０/５×６]", 160}}, {378, 13, {208, "約分する。", 288}},
      {450, 15, {80, "＝＋[７/１×３]", 160}}},
     {{522, 13, {80, "＝＋[７/３]", 128}}}, 160},
    // Problem 18: its worked example, its negative variant, and the improper 3/2.
    {18, {U(2, 3, 1), U(2, 2, 1), U(2, 5, 1), U(2, 4, 1), U(1, 3, 1), kMinus, kPlus, kMinus},
     {64, "①　（－[３/７]）÷（＋[３３/１０]）×（－[７/２]）", 336}, 3, "+5/11", "5/11",
     {"-5/11", "10/22", "11/5", "(5/11)", "-3,3"},
     {{234, 13, {384, "逆数をかけ、乗法になおす。", 592}},
      {306, 15, {80, "＝（－[３/７]）×（＋[１０/３３]）×（－[７/２]）", 336}}, {306, 13, {384, "符号は、＋", 464}}},
     {{378, 15, {80, "＝＋[３×１０×７/７×３３×２]", 208}}, {378, 13, {256, "約分する。", 336}},
      {450, 15, {80, "＝＋[１×５×１/１×１１×１]", 208}}},
     {{522, 13, {80, "＝＋[５/１１]", 144}}}, 208},
    {18, {U(2, 3, 1), U(2, 2, 1), U(2, 5, 1), U(2, 4, 1), U(1, 3, 1), kMinus, kMinus, kMinus},
     {64, "①　（－[３/７]）÷（－[３３/１０]）×（－[７/２]）", 336}, 3, "-5/11", "-5/11", {"5/11", "+5/11", "-10/22"},
     {{234, 13, {384, "逆数をかけ、乗法になおす。", 592}},
      {306, 15, {80, "＝（－[３/７]）×（－[１０/３３]）×（－[７/２]）", 336}}, {306, 13, {384, "符号は、－", 464}}},
     {{378, 15, {80, "＝－[３×１０×７/７×３３×２]", 208}}, {378, 13, {256, "約分する。", 336}},
      {450, 15, {80, "＝－[１×５×１/１×１１×１]", 208}}},
     {{522, 13, {80, "＝[－５/１１]＝－[５/１１]", 192}}}, 208},
    {18, {U(3, 3, 1), U(2, 2, 1), U(2, 5, 1), U(1, 4, 1), U(1, 3, 1), kPlus, kPlus, kPlus},
     {64, "①　（＋[５/７]）÷（＋[１０/３３]）×（＋[７/１１]）", 352}, 5, "+3/2", "3/2", {"-3/2", "1", "15/10", "2/3"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}},
      {306, 15, {80, "＝（＋[５/７]）×（＋[３３/１０]）×（＋[７/１１]）", 352}}, {306, 13, {400, "符号は、＋", 480}}},
     {{378, 15, {80, "＝＋[５×３３×７/７×１０×１１]", 224}}, {378, 13, {272, "約分する。", 352}},
      {450, 15, {80, "＝＋[１×３×１/１×２×１]", 192}}},
     {{522, 13, {80, "＝＋[３/２]", 128}}}, 192},
    // Problem 19: its worked example and its negative variant; the anchor stays after the
    // one-fraction row.
    {19, {U(2, 3, 1), U(1, 2, 1), U(3, 5, 1), U(2, 4, 1), U(1, 3, 1), kMinus, kPlus, kMinus},
     {64, "②　（－[５/３]）÷（＋[１１/２１]）÷（－[７/２２]）", 352}, 3, "+10", "10",
     {"-10", "10/1", "+10/1", "(+10)", "010", "-5,5", "-0,0"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}},
      {306, 15, {80, "＝（－[５/３]）×（＋[２１/１１]）×（－[２２/７]）", 352}}, {306, 13, {400, "符号は、＋", 480}}},
     {{378, 15, {80, "＝＋[５×２１×２２/３×１１×７]", 224}}, {378, 13, {272, "約分する。", 352}},
      {450, 15, {80, "＝＋[５×１×２/１×１×１]", 192}}},
     {{522, 13, {80, "＝＋[１０/１]＝＋１０", 208}}}, 224},
    {19, {U(2, 3, 1), U(1, 2, 1), U(3, 5, 1), U(2, 4, 1), U(1, 3, 1), kMinus, kPlus, kPlus},
     {64, "②　（－[５/３]）÷（＋[１１/２１]）÷（＋[７/２２]）", 352}, 3, "-10", "-10", {"10", "+10", "-10/1"},
     {{234, 13, {400, "逆数をかけ、乗法になおす。", 608}},
      {306, 15, {80, "＝（－[５/３]）×（＋[２１/１１]）×（＋[２２/７]）", 352}}, {306, 13, {400, "符号は、－", 480}}},
     {{378, 15, {80, "＝－[５×２１×２２/３×１１×７]", 224}}, {378, 13, {272, "約分する。", 352}},
      {450, 15, {80, "＝－[５×１×２/１×１×１]", 192}}},
     {{522, 13, {80, "＝[－１０/１]＝－１０", 208}}}, 224},
};

class BostrainChainsTest : public BostrainFixture {
protected:
    // Set ① keeps its anchor in XI1, YI1, set ② in XI2, YI2.
    bool FirstSet(int problem) const { return problem % 2 == 0; }
    float AnchorX(int problem) const { return FirstSet(problem) ? b.XI1 : b.XI2; }
    float AnchorY(int problem) const { return FirstSet(problem) ? b.YI1 : b.YI2; }

    void ExpectDrawn(const std::vector<Drawn>& rows) {
        for (const Drawn& d : rows) EXPECT_EQ(RowAt(calls, d.y, d.colour), d.row) << "row " << d.y << " colour " << d.colour;
    }
};

TEST_F(BostrainChainsTest, ProblemsShowCheckAndExplainTheirProducts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise.text);
        SetUpOn(c.problem, c.us);
        EXPECT_EQ(c.us.size(), kDrawsPerSetUp.at(c.problem));
        EXPECT_EQ(b.WX2, 304);
        EXPECT_EQ(b.WY2, 99);
        EXPECT_EQ(b.FMAESU, c.guarded);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "次の計算をしなさい。", 224}));
        EXPECT_EQ(RowAt(calls, 234, 15), c.exercise);
        EXPECT_EQ(AnchorX(c.problem), c.exercise.end);
        EXPECT_EQ(AnchorY(c.problem), 234);
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const DrawCall& d) { return d.y1 == 536; }))
            << "no prompt above the answer line";

        // One answer field under the set's circled number; the third accepted text stays empty.
        EXPECT_EQ(b.KOTAE_SU, 1);
        EXPECT_EQ(b.TANI_s[0], J(FirstSet(c.problem) ? " ① " : " ② "));
        EXPECT_EQ(b.SKAI_s, c.skai);
        EXPECT_EQ(b.TKAI1_s, c.tkai1);
        EXPECT_EQ(b.TKAI2_s, "");
        EXPECT_TRUE(Accepts(c.skai));
        EXPECT_TRUE(Accepts(c.tkai1));
        for (const char* typed : c.wrong) EXPECT_FALSE(Accepts(typed)) << typed;

        Stage(1);
        ExpectDrawn(c.problem <= 15 ? kSignCountPanel : kReciprocalPanel);
        ExpectDrawn(c.stage1);
        EXPECT_EQ(AnchorX(c.problem), c.stage1[1].row.end) << "the anchor after the first working row";
        EXPECT_EQ(AnchorY(c.problem), 306);

        Stage(2);
        ExpectDrawn(c.stage2);
        EXPECT_EQ(AnchorX(c.problem), c.anchorAfterStage2);

        Stage(3);
        ExpectDrawn(c.stage3);
    }
}

TEST_F(BostrainChainsTest, RepeatGuardRefillsThePoolAndDrawsAgain) {
    const std::vector<GuardCase> cases = {
        {12, 13, Then({U(4, 5, 1), U(1, 5, 1), U(1, 3, 1), kPlus, kMinus}, kUnseenFour), "①　（＋３）×（－２）×（－５）", 3},
        // The guarded number is the unseen first factor; the shown set is drawn once, after it.
        {13, 7, Then({U(2, 5, 1), U(3, 5, 1), U(1, 3, 1), kPlus, kPlus}, {U(3, 4, 3), U(2, 2, 1), kPlus, kPlus, kPlus, kPlus}),
         "②　（＋１１）×（＋５）×（＋７）×（＋２）", 11},
        {14, 2, {kFirst, kSecond, U(3, 5, 3), U(3, 4, 3), U(3, 3, 3), kPlus, kPlus, kPlus},
         "①　（＋[５/３３]）×（＋[３/７]）×（＋[１４/５]）", 3},
        {15, 3, {kSecond, kFirst, U(3, 5, 3), U(3, 4, 3), U(3, 3, 3), kPlus, kPlus, kPlus},
         "②　（＋[５/２２]）×（＋２１）×（＋[２/７]）", 2},
        {16, 3, {kSecond, kFirst, U(3, 5, 3), U(3, 4, 3), kPlus, kPlus, kPlus}, "①　（＋１０）÷（＋５）×（＋７）", 2},
        {17, 5, {kSecond, kFirst, U(3, 5, 3), U(3, 4, 3), kPlus, kPlus, kPlus}, "②　（＋７０）÷（＋５）÷（＋６）", 2},
        // The first pass took 3 out of the pool; the pass kept finds it back.
        {18, 3, {U(2, 3, 1), U(1, 3, 1), U(1, 2, 1), U(1, 5, 1), U(1, 4, 1), U(1, 3, 1), kPlus, kPlus, kPlus},
         "①　（＋[２/５]）÷（＋[１４/３３]）×（＋[５/１１]）", 2},
        {19, 5, {U(3, 3, 1), U(1, 3, 1), U(1, 2, 1), U(1, 5, 1), U(1, 4, 1), U(1, 3, 1), kPlus, kPlus, kPlus},
         "②　（＋[１１/２]）÷（＋[５/１４]）÷（＋[７/１５]）", 2},
    };
    for (const GuardCase& c : cases) ExpectGuardRedraws(c);
}

// Shown again and again, the problems whose first number has two candidates alternate them.
TEST_F(BostrainChainsTest, ShownAgainTheTwoCandidateProblemsAlternate) {
    const std::map<int, std::pair<float, float>> candidates = {{14, {2, 3}}, {15, {2, 3}}, {16, {2, 3}}, {17, {2, 5}}};
    for (const auto& [problem, pair] : candidates) {
        SCOPED_TRACE(problem);
        b.FMAESU = 0;
        SetUpProblem(problem);
        float last = b.FMAESU;
        EXPECT_TRUE(last == pair.first || last == pair.second);
        for (int again = 0; again < 4; ++again) {
            SetUpProblem(problem);
            EXPECT_EQ(b.FMAESU, last == pair.first ? pair.second : pair.first);
            last = b.FMAESU;
        }
    }
}

}  // namespace

namespace {

// Practice from problem 16 to the last, each answered with forms that must be wrong before the
// right one: each wrong form uses its attempt, the problem goes on whole, and the last problem
// ends with the last-problem menu.
class BostrainChainsPracticeTest : public BostrainPracticeFixture {};

TEST_F(BostrainChainsPracticeTest, WrongFormsUseTheirAttemptsUpToTheLastProblem) {
    Inject({kFirst, U(4, 5, 3), U(4, 4, 3), kPlus, kMinus, kMinus,                               // 16: +22
            kSecond, U(3, 5, 3), U(3, 4, 3), kMinus, kPlus, kPlus,                              // 17: -7/3
            U(2, 3, 1), U(2, 2, 1), U(2, 5, 1), U(2, 4, 1), U(1, 3, 1), kMinus, kPlus, kMinus,  // 18: +5/11
            U(3, 3, 1), U(1, 2, 1), U(1, 5, 1), U(1, 4, 1), U(1, 3, 1), kPlus, kPlus, kPlus});  // 19: +22
    host.SetScript(
        "116{Enter}"
        "22/1{Enter}{Space}(+22){Enter}{Space}+22{Enter}2"
        "-3/7{Enter}{Space}-{F1}3{Enter}7{Enter}{Enter}2"
        "10/22{Enter}{Space}5/11{Enter}2"
        "-22{Enter}{Space}022{Enter}{Space}22{Enter}");
    EXPECT_EQ(b.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_TRUE(UsedExactlyTheDraws());

    EXPECT_EQ(keysAtDriver, (std::vector<std::string>{"+22 22 ", "-7/3 -7/3 ", "+5/11 5/11 ", "+22 22 "}));
    const std::vector<Verdict> expected = {{1, "22/1", 1},  {2, "(+22)", 1}, {3, "+22", 2}, {1, "-3/7", 1},
                                           {2, "-7/3", 2},  {1, "10/22", 1}, {2, "5/11", 2}, {1, "-22", 1},
                                           {2, "022", 1},   {3, "22", 2}};
    EXPECT_EQ(verdicts, expected);
    EXPECT_EQ(b.IM, 19);
    EXPECT_EQ(b.place.where, Drill::Place::LastProblemMenu);

    // Problem 19's stages, each once, under its exercise.
    const std::vector<DrawCall> shown = SinceLastSetUp();
    EXPECT_EQ(RowAt(shown, 234, 15).text, "②　（＋[１１/５]）÷（＋[３/３５]）÷（＋[７/６]）");
    EXPECT_EQ(RowAt(shown, 306, 15).text, "＝（＋[１１/５]）×（＋[３５/３]）×（＋[６/７]）");
    EXPECT_EQ(RowAt(shown, 450, 15).text, "＝＋[１１×１×２/１×１×１]");
    EXPECT_EQ(RowAt(shown, 522, 13).text, "＝＋[２２/１]＝＋２２");
}

}  // namespace
