// Fennowy problems 9 and 10, products of decimals worked in columns: injected draws in; the
// exercise, the accepted answer and the column of the three stages out.
#include <string>
#include <vector>

#include "tests/programs/fennowy/FennowyFixture.h"

using namespace platform;
using namespace fennowy_test;

namespace {

const std::vector<Range> kColumnPass = {{18, 11}, kDigit};  // the first factor 11 to 28, the second's digit

struct ColumnCase {
    int problem;
    std::vector<float> draws;  // the first factor and the second's digit as whole numbers, pass after pass
    float fmaesu;              // FMAESU before the set-up; after it, the last pass's first number
    const char *first, *second;  // the factors as the exercise shows them
    const char* answer;
    std::vector<const char*> wrong;
    const char* working;   // stage 1: the whole numbers multiplied, "=" last
    const char* product;   // stage 2: their product
    float productX;        // where the product starts in the column
};

// Stage 3 by problem: the decimal places added, their sum, and the pen for the product's point.
struct Places {
    const char *sum, *count;
    float pointX;
};
Places PlacesOf(int problem) { return problem == 9 ? Places{"0+1=1", "1", 144} : Places{"1+1=2", "2", 128}; }

const std::vector<ColumnCase> kCases = {
    {9, {23, 4}, 0, "23", "0.4", "9.2", {"+9.2", "9.20", "92", "09.2", "mk", "mk9.2", "-23,23"}, "23*4=", "92", 128},
    // The products 99 and 102, two and three digits, both end at x 160.
    {9, {11, 9}, 0, "11", "0.9", "9.9", {"9.90"}, "11*9=", "99", 128},
    {9, {17, 6}, 0, "17", "0.6", "10.2", {"010.2", "10.20"}, "17*6=", "102", 112},
    {9, {28, 9}, 0, "28", "0.9", "25.2", {"25.20", "252"}, "28*9=", "252", 112},
    // 23 repeats the previous problem's first number; 20·7 ends in 0 and leaves FMAESU at 20,
    // so 23 is taken on the third pass.
    {9, {23, 4, 20, 7, 23, 4}, 23, "23", "0.4", "9.2", {}, "23*4=", "92", 128},
    {10, {23, 4}, 0, "2.3", "0.4", "0.92", {".92", "0.920", "+0.92", "9.2", "92", "mk", "mk0.92", "-23,23"}, "23*4=", "92", 128},
    {10, {27, 6}, 0, "2.7", "0.6", "1.62", {"01.62", "1.620", "+1.62"}, "27*6=", "162", 112},
    // The largest product below 1 gets its "0", the smallest from 1 on none.
    {10, {11, 9}, 0, "1.1", "0.9", "0.99", {".99", "00.99"}, "11*9=", "99", 128},
    {10, {17, 6}, 0, "1.7", "0.6", "1.02", {"01.02", "1.020"}, "17*6=", "102", 112},
    // Two passes refused by the guard, one by the product 70; 2.5 × 0.3 stands.
    {10, {12, 5, 12, 3, 14, 5, 25, 3}, 12, "2.5", "0.3", "0.75", {".75"}, "25*3=", "75", 128},
};

std::vector<Shown> Stage1(const ColumnCase& c) {
    return {{128, 180, 15, Wide(c.first)},
            {96, 198, 15, "×　" + Wide(c.second)},
            {96, 216, 15, "――――"},
            {192, 180, 11, "小数点がないものとして、かけ算する。"},
            {192, 216, 11, Wide(c.working)}};
}

std::vector<Shown> Stage2(const ColumnCase& c) { return {{272, 216, 11, Wide(c.product)}, {c.productX, 234, 13, Wide(c.product)}}; }

std::vector<Shown> Stage3(const ColumnCase& c) {
    const Places places = PlacesOf(c.problem);
    return {{192, 324, 11, "積の小数点は、" + Wide(places.sum) + "だから"},
            {192, 342, 11, Wide(places.count) + "だけ右から数えてうつ。"},
            {places.pointX, 234, 11, "．"},
            {32, 360, 5, "答えは　" + Wide(c.answer)}};
}

class FennowyColumnTest : public FennowyFixture {};

TEST_F(FennowyColumnTest, SetUpsShowJudgeAndWorkTheProductInColumns) {
    for (const ColumnCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + c.first + " * " + c.second);
        ExpectSetUp(c.problem, c.draws, kColumnPass, c.fmaesu, Wide(c.first) + "×" + Wide(c.second));
        EXPECT_EQ(f.FMAESU, c.draws[c.draws.size() - 2]);
        EXPECT_EQ(f.TANI_s[0], "  ");  // "答" alone labels the answer
        ExpectAnswers(c.answer, "", c.wrong);

        EXPECT_EQ(StageGlyphs(1), GlyphLines(Stage1(c)));
        EXPECT_EQ(f.XI1, 272);
        EXPECT_EQ(f.YI1, 216);
        EXPECT_EQ(StageGlyphs(2), GlyphLines(Stage2(c)));
        EXPECT_EQ(StageGlyphs(3), GlyphLines(Stage3(c)));
    }
}

// Wrong forms of 2.3 × 0.4 = 0.92 each use an attempt and bring one stage; the screen ends as a
// right first answer would leave it, the product's point in front of its digits.
TEST_F(FennowyColumnTest, WrongFormsBringTheStagesOneByOne) {
    f.TimeOfDay = [] { return std::string("10:20:30"); };
    std::vector<float> verdicts;
    f.onVerdict = [&] { verdicts.push_back(f.FF); };
    f.onAnswerDriver = [&] { calls.clear(); };
    f.random.Inject({U(23, 18, 11), U8(4)});
    host.SetScript("110{Enter}.92{Enter}{Space}mk{Enter}{Space}0.920{Enter}");
    EXPECT_EQ(f.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(f.place.where, Drill::Place::AgainOrNextMenu);
    EXPECT_EQ(verdicts, (std::vector<float>{1, 1, 1}));
    std::vector<DrawCall> work;
    for (const DrawCall& c : calls)
        if (c.y1 > 54 && c.y1 < 540) work.push_back(c);
    std::vector<Shown> stages = Stage1(kCases[5]);
    for (const auto& part : {Stage2(kCases[5]), Stage3(kCases[5])}) stages.insert(stages.end(), part.begin(), part.end());
    EXPECT_EQ(GlyphLines(work), GlyphLines(stages));
}

}  // namespace
