// Bostrain problems 5 to 11, reciprocals and quotients of signed fractions: injected draws in;
// exercise, anchors, accepted answers and the three stages out; the repeat guard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"

using namespace platform;
using namespace bostrain_test;

namespace {

// The random numbers a set-up takes when its repeat guard passes at once.
const std::map<int, size_t> kDrawsPerSetUp = {{5, 2}, {6, 1}, {7, 1}};

// A pool position of problem 5, whose denominator is drawn from positions 4 to 7 (5, 7, 11, 13).
float Prime5(float position) { return U(position, 4, 4); }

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

class BostrainReciprocalsTest : public BostrainFixture {};

TEST_F(BostrainReciprocalsTest, ProblemsShowCheckAndExplainTheirReciprocals) {
    for (const ReciprocalCase& c : kReciprocalCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise.text);
        b.XI1 = b.YI1 = -1;
        SetUpOn(c.problem, c.us);
        EXPECT_EQ(c.us.size(), kDrawsPerSetUp.at(c.problem));
        EXPECT_EQ(b.WX2, 432);
        EXPECT_EQ(b.WY2, 144);
        EXPECT_EQ(b.FMAESU, c.guarded);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "次の数の逆数を求めなさい。", 272}));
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

TEST_F(BostrainReciprocalsTest, RepeatGuardDrawsTheGuardedNumberAgain) {
    const std::vector<GuardCase> cases = {
        {5, 7, {Prime5(5), U(3, 5, 2), Prime5(6), U(4, 9, 2)}, "①　－[４/１１]", 11},
        {6, 7, {U(7, 12, 5), U(9, 12, 5)}, "②　－[１/９]", 9},
        {7, 7, {U(7, 18, 2), U(12, 18, 2)}, "③　－１２", 12},
    };
    for (const GuardCase& c : cases) ExpectGuardRedraws(c);
}

}  // namespace
