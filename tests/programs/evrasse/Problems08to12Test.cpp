// Evrasse problems 8 to 12: the order of operations on signed whole numbers, powers in 11 and 12;
// injected draws in, exercise, keys, verdicts and the worked rows out, through the answer driver
// on each road; every draw checked against exact arithmetic done here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace platform;
using namespace evrasse_test;

namespace {

// ---- The draws of each problem, from the numbers the learner sees --------------------------------

// Problem 8: hidden t, a, b = -q*c, c.
std::vector<float> UEight(float t, float a, float q, float c) { return {U(-t, 9, 2), U(a, 9, 2), U(q, 6, 2), U(c, 2, 2)}; }
// Problem 9: a, b, c = -q*d, d.
std::vector<float> UNine(float a, float b, float q, float d) { return {U(-a, 7, 2), U(b, 6, 2), U(q, 6, 2), U(d, 2, 2)}; }
// Problem 10: hidden t, a = q*b, b, c, d.
std::vector<float> UTen(float t, float q, float b, float c, float d) {
    return {U(-t, 7, 2), U(q, 7, 2), U(-b, 6, 2), U(c, 6, 2), U(-d, 2, 2)};
}
// Problem 11: a, b, c = q*d^2, d.
std::vector<float> UEleven(float a, float b, float q, float d) { return {U(-a, 7, 2), U(b, 3, 2), U(q, 6, 2), U(d, 2, 2)}; }
// Problem 12: hidden t, a, b = q*c^3, c.
std::vector<float> UTwelve(float t, float a, float q, float c) { return {U(-t, 7, 2), U(-a, 4, 2), U(q, 6, 2), U(-c, 2, 2)}; }

// ---- Exact values of what the rows show -----------------------------------------------------------

// A screen row in the characters typed for it: full-width glyphs back to "0".."9", "+", "-", "*",
// "/", "(", ")", "=", an empty cell to a blank; a raised digit keeps its "^".
std::string Typed(std::string row) {
    static const std::pair<std::string, std::string> glyphs[] = {
        {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"}, {"５", "5"}, {"６", "6"},
        {"７", "7"}, {"８", "8"}, {"９", "9"}, {"＋", "+"}, {"－", "-"}, {"×", "*"}, {"÷", "/"},
        {"（", "("}, {"）", ")"}, {"＝", "="}, {"　", " "}};
    for (const auto& [glyph, typed] : glyphs)
        for (size_t at = row.find(glyph); at != std::string::npos; at = row.find(glyph, at))
            row.replace(at, glyph.size(), typed);
    return row;
}

struct Rational {
    int64_t num = 0, den = 1;  // den > 0, lowest terms
};

Rational Make(int64_t num, int64_t den) {
    if (den < 0) num = -num, den = -den;
    const int64_t common = std::gcd(num, den);
    return {num / common, den / common};
}

// The value of a text of whole numbers, brackets, "+", "-", "*", "/" and "^" with one digit, in
// the order of operations: powers first, then multiplication and division, then addition and
// subtraction, each from the left; a sign before a term binds more loosely than a power, so
// -3^2 is -9 and (-3)^3 is -27. Empty when the text is no such expression.
class Expression {
public:
    explicit Expression(std::string text) : s_(std::move(text)) {}
    std::optional<Rational> Value() {
        const Rational v = Sum();
        if (failed_ || at_ != s_.size()) return std::nullopt;
        return v;
    }
    bool everyDivisionWhole = true;

private:
    char Next() const { return at_ < s_.size() ? s_[at_] : '\0'; }
    Rational Sum() {
        Rational v = Product();
        while (Next() == '+' || Next() == '-') {
            const int64_t sign = s_[at_++] == '+' ? 1 : -1;
            const Rational w = Product();
            v = Make(v.num * w.den + sign * w.num * v.den, v.den * w.den);
        }
        return v;
    }
    Rational Product() {
        Rational v = Signed();
        while (Next() == '*' || Next() == '/') {
            const bool times = s_[at_++] == '*';
            const Rational w = Signed();
            if (times) {
                v = Make(v.num * w.num, v.den * w.den);
                continue;
            }
            if (w.num == 0) {
                failed_ = true;
                return v;
            }
            v = Make(v.num * w.den, v.den * w.num);
            everyDivisionWhole = everyDivisionWhole && v.den == 1;
        }
        return v;
    }
    Rational Signed() {
        if (Next() == '-') {
            ++at_;
            const Rational v = Signed();
            return {-v.num, v.den};
        }
        if (Next() == '+') {
            ++at_;
            return Signed();
        }
        return Power();
    }
    Rational Power() {
        const Rational base = Primary();
        if (Next() != '^') return base;
        ++at_;
        if (Next() < '0' || Next() > '9') {
            failed_ = true;
            return base;
        }
        Rational v{1, 1};
        for (int i = s_[at_++] - '0'; i > 0; --i) v = Make(v.num * base.num, v.den * base.den);
        return v;
    }
    Rational Primary() {
        if (Next() == '(') {
            ++at_;
            const Rational v = Sum();
            if (Next() != ')') failed_ = true;
            ++at_;
            return v;
        }
        if (Next() < '0' || Next() > '9') {
            failed_ = true;
            return {};
        }
        int64_t v = 0;
        while (Next() >= '0' && Next() <= '9') v = v * 10 + (s_[at_++] - '0');
        return {v, 1};
    }
    std::string s_;
    size_t at_ = 0;
    bool failed_ = false;
};

// The cells of a row's text: its characters less the raise marks.
size_t Cells(const std::string& text) {
    size_t cells = 0;
    for (unsigned char c : text) cells += (c & 0xC0) != 0x80 && c != '^';
    return cells;
}

// The x just after a row's last cell.
float EndX(const Row& row) { return row.x + 16 * static_cast<float>(Cells(row.text)); }

class EvrasseOrderFixture : public EvrasseFixture {
protected:
    // The glyphs drawn on the stage rows, below the frame and above the answer line.
    std::vector<DrawCall> StageGlyphs() const {
        std::vector<DrawCall> glyphs;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Symbol && !c.text.empty() && c.y1 > 150 && c.y1 < 440) glyphs.push_back(c);
        return glyphs;
    }
    // These rows and no other glyph between the frame and the answer line: each drawn once.
    void ExpectExactlyStageRows(const std::vector<ScreenRow>& rows) {
        ExpectRows(rows);
        size_t glyphs = 0;
        for (const ScreenRow& r : rows) glyphs += Glyphs(r.text);
        EXPECT_EQ(StageGlyphs().size(), glyphs);
    }
    // The glyphs of a row's text: its cells less the empty ones.
    static size_t Glyphs(const std::string& text) {
        size_t glyphs = Cells(text);
        for (size_t at = text.find("　"); at != std::string::npos; at = text.find("　", at + 1)) --glyphs;
        return glyphs;
    }
};

// ---- One showing of each problem: exercise, key, verdicts, the three stages ---------------------

struct ProblemCase {
    int problem;
    float fmaesu;
    std::vector<float> us;
    float first, second;     // T(1), and T(2) where the guard draws it too (else 0)
    ScreenRow exercise;      // below the instruction at (96, 81)
    float exerciseEnd;
    const char *skai, *tkai1;
    std::vector<const char*> right, wrong;
    std::vector<ScreenRow> stage1, stage2, stage3;
};

const char* const kRule = "かけ算、割り算から先に計算します。";
const char* const kPowersRule = "指数をふくむときは、指数をふくむ計算をさきにします。";

const std::vector<ProblemCase> kCases = {
    // Problem 8: the worked example, labelled ② over the answer label ①; T(1) hidden.
    {8, 0, UEight(-7, 5, 3, 2), -7, 0, {192, 108, 13, "②　５－（－６）÷２"}, 352, "8", "+8",
     {"8", "+8"}, {"--7,-7", "(+8)", "08", "-8", "(8)", "+08"},
     {{96, 180, 11, kRule}, {48, 216, 15, "②　５－（－６）÷２"}},
     {{64, 252, 15, "＝５－（－３）"}},
     {{64, 288, 15, "＝５＋３"}, {64, 324, 13, "＝８"}}},
    // The smallest answer; the guard draws the hidden number alone again.
    {8, -7, Joined({U(7, 9, 2)}, UEight(-10, 2, 2, 2)), -10, 0, {192, 108, 13, "②　２－（－４）÷２"}, 352, "4", "+4",
     {"4", "+4"}, {"--10,-10", "-4"},
     {{96, 180, 11, kRule}, {48, 216, 15, "②　２－（－４）÷２"}},
     {{64, 252, 15, "＝２－（－２）"}},
     {{64, 288, 15, "＝２＋２"}, {64, 324, 13, "＝４"}}},
    // The largest answer on the longest row.
    {8, 0, UEight(-2, 10, 7, 3), -2, 0, {192, 108, 13, "②　１０－（－２１）÷３"}, 384, "17", "+17",
     {"17", "+17"}, {"-17", "(17)"},
     {{96, 180, 11, kRule}, {48, 216, 15, "②　１０－（－２１）÷３"}},
     {{64, 252, 15, "＝１０－（－７）"}},
     {{64, 288, 15, "＝１０＋７"}, {64, 324, 13, "＝１７"}}},
    // Problem 9: the worked example.
    {9, 0, UNine(-5, 3, 4, 3), -5, 3, {64, 108, 13, "①　－５×３－（－１２）÷３"}, 288, "-11", "",
     {"-11"}, {"--5,-5", "(-11)", "+-11", "11", "-011"},
     {{96, 180, 11, kRule}, {48, 216, 15, "①　－５×３－（－１２）÷３"}},
     {{64, 252, 15, "＝－１５－（－４）"}},
     {{64, 288, 15, "＝－１５＋４"}, {64, 324, 13, "＝－１１"}}},
    // A zero answer has no "+" form; a one-digit dividend.
    {9, 0, UNine(-2, 2, 4, 2), -2, 2, {64, 108, 13, "①　－２×２－（－８）÷２"}, 272, "0", "",
     {"0"}, {"+0", "-0", "00", "(0)"},
     {{96, 180, 11, kRule}, {48, 216, 15, "①　－２×２－（－８）÷２"}},
     {{64, 252, 15, "＝－４－（－４）"}},
     {{64, 288, 15, "＝－４＋４"}, {64, 324, 13, "＝０"}}},
    // The largest answer, positive: the result row has no sign.
    {9, 0, UNine(-2, 2, 7, 2), -2, 2, {64, 108, 13, "①　－２×２－（－１４）÷２"}, 288, "3", "+3",
     {"3", "+3"}, {"-3", "03"},
     {{96, 180, 11, kRule}, {48, 216, 15, "①　－２×２－（－１４）÷２"}},
     {{64, 252, 15, "＝－４－（－７）"}},
     {{64, 288, 15, "＝－４＋７"}, {64, 324, 13, "＝３"}}},
    // The smallest answer; the guard draws a and b again together.
    {9, -2, Joined({U(2, 7, 2), U(5, 6, 2)}, UNine(-8, 7, 2, 3)), -8, 7, {64, 108, 13, "①　－８×７－（－６）÷３"}, 272, "-54", "",
     {"-54"}, {"54", "+-54"},
     {},
     {{64, 252, 15, "＝－５６－（－２）"}},
     {{64, 288, 15, "＝－５６＋２"}, {64, 324, 13, "＝－５４"}}},
    // Problem 10: the worked example; T(1) hidden.
    {10, 0, UTen(-5, 4, -3, 5, -2), -5, 0, {64, 108, 13, "②　－１２÷（－３）－５×（－２）"}, 336, "14", "+14",
     {"14", "+14"}, {"(+14)", "014", "--5,-5", "-14"},
     {{96, 180, 11, kRule}, {48, 216, 15, "②　－１２÷（－３）－５×（－２）"}},
     {{64, 252, 15, "＝４＋１０"}},
     {{64, 288, 13, "＝１４"}}},
    // The smallest answer on the shorter row; the guard draws the hidden number alone again.
    {10, -5, Joined({U(5, 7, 2)}, UTen(-3, 2, -2, 2, -2)), -3, 0, {64, 108, 13, "②　－４÷（－２）－２×（－２）"}, 320, "6", "+6",
     {"6", "+6"}, {"--3,-3"},
     {{96, 180, 11, kRule}, {48, 216, 15, "②　－４÷（－２）－２×（－２）"}},
     {{64, 252, 15, "＝２＋４"}},
     {{64, 288, 13, "＝６"}}},
    {10, 0, UTen(-8, 8, -7, 7, -3), -8, 0, {64, 108, 13, "②　－５６÷（－７）－７×（－３）"}, 336, "29", "+29",
     {"29", "+29"}, {"-29"},
     {{96, 180, 11, kRule}, {48, 216, 15, "②　－５６÷（－７）－７×（－３）"}},
     {{64, 252, 15, "＝８＋２１"}},
     {{64, 288, 13, "＝２９"}}},
    // Problem 11: the worked example; the square raised on d alone.
    {11, 0, UEleven(-5, 3, 4, 3), -5, 3, {64, 108, 13, "①　－５×３＋３６÷（－３^2）"}, 304, "-19", "",
     {"-19"}, {"19", "+19", "(-19)", "--5,-5"},
     {{96, 162, 11, kRule}, {96, 189, 11, kPowersRule}, {48, 216, 15, "①　－５×３＋３６÷（－３^2）"}},
     {{64, 252, 15, "＝－５×３＋３６÷（－９）"}},
     {{64, 288, 15, "＝－１５－４"}, {64, 324, 13, "＝－１９"}}},
    // The largest answer on the shorter row.
    {11, 0, UEleven(-2, 2, 2, 2), -2, 2, {64, 108, 13, "①　－２×２＋８÷（－２^2）"}, 288, "-6", "",
     {"-6"}, {"6", "+-6"},
     {{96, 162, 11, kRule}, {96, 189, 11, kPowersRule}, {48, 216, 15, "①　－２×２＋８÷（－２^2）"}},
     {{64, 252, 15, "＝－２×２＋８÷（－４）"}},
     {{64, 288, 15, "＝－４－２"}, {64, 324, 13, "＝－６"}}},
    // The smallest answer; the guard draws a and b again together.
    {11, -2, Joined({U(2, 7, 2), U(3, 3, 2)}, UEleven(-8, 4, 7, 3)), -8, 4, {64, 108, 13, "①　－８×４＋６３÷（－３^2）"}, 304, "-39", "",
     {"-39"}, {"39"},
     {},
     {{64, 252, 15, "＝－８×４＋６３÷（－９）"}},
     {{64, 288, 15, "＝－３２－７"}, {64, 324, 13, "＝－３９"}}},
    // Problem 12: the worked example; both cubes raised after their brackets.
    {12, 0, UTwelve(-6, -3, 5, -3), -6, 0, {64, 108, 13, "②　（－３）^3－（－１３５）÷（－３）^3"}, 384, "-32", "",
     {"-32"}, {"32", "+32", "(-32)", "--6,-6"},
     {{96, 162, 11, kRule}, {96, 189, 11, kPowersRule}, {48, 216, 15, "②　（－３）^3－（－１３５）÷（－３）^3"}},
     {{64, 252, 15, "＝－２７－（－１３５）÷（－２７）"}},
     {{64, 288, 15, "＝－２７－（＋５）"}, {64, 324, 15, "＝－２７－５"}, {64, 360, 13, "＝－３２"}}},
    // The largest answer on the shorter row; the guard draws the hidden number alone again.
    {12, -6, Joined({U(6, 7, 2)}, UTwelve(-2, -2, 2, -2)), -2, 0, {64, 108, 13, "②　（－２）^3－（－１６）÷（－２）^3"}, 368, "-10", "",
     {"-10"}, {"10", "+10"},
     {{96, 162, 11, kRule}, {96, 189, 11, kPowersRule}, {48, 216, 15, "②　（－２）^3－（－１６）÷（－２）^3"}},
     {{64, 252, 15, "＝－８－（－１６）÷（－８）"}},
     {{64, 288, 15, "＝－８－（＋２）"}, {64, 324, 15, "＝－８－２"}, {64, 360, 13, "＝－１０"}}},
    // The smallest answer.
    {12, 0, UTwelve(-8, -5, 7, -3), -8, 0, {64, 108, 13, "②　（－５）^3－（－１８９）÷（－３）^3"}, 384, "-132", "",
     {"-132"}, {"132"},
     {},
     {{64, 252, 15, "＝－１２５－（－１８９）÷（－２７）"}},
     {{64, 288, 15, "＝－１２５－（＋７）"}, {64, 324, 15, "＝－１２５－７"}, {64, 360, 13, "＝－１３２"}}},
};

class EvrasseProblems08to12Test : public EvrasseOrderFixture {};

TEST_F(EvrasseProblems08to12Test, ProblemsShowCheckAndExplain) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + ": " + c.skai);
        SetUpOnDraws(c.problem, c.fmaesu, c.us, c.first);
        if (c.second != 0) {
            EXPECT_EQ(e.T[2], c.second);
        }
        ExpectRows({{96, 81, 15, "次の計算をしなさい。"}, c.exercise});
        EXPECT_EQ(EndX(RowAt(calls, c.exercise.y, c.exercise.colour)), c.exerciseEnd);
        EXPECT_EQ(e.JYOU, 0);
        EXPECT_EQ(e.WX2, c.problem == 8 ? 640 : 400);

        ExpectOneFieldKey(c.skai, c.tkai1, c.right, c.wrong);

        // An earlier problem's explanation may leave its rows' origin anywhere.
        e.XI = 400;
        Stage(1);
        if (!c.stage1.empty()) ExpectExactlyStageRows(c.stage1);
        Stage(2);
        ExpectExactlyStageRows(c.stage2);
        Stage(3);
        ExpectExactlyStageRows(c.stage3);
        EXPECT_EQ(e.JYOU, 0);
    }
}

// The stages come one after each wrong attempt and all those left after a right one, each row
// drawn once.
TEST_F(EvrasseProblems08to12Test, StagesOnEveryRoadThroughTheAnswerDriver) {
    const struct {
        const char* name;
        std::vector<bool> answers;  // right or wrong, attempt by attempt
    } roads[] = {{"right at once", {true}}, {"wrong, then right", {false, true}}, {"three wrong", {false, false, false}}};
    for (int problem = 8; problem <= 12; ++problem) {
        const ProblemCase& c = *std::find_if(kCases.begin(), kCases.end(), [&](const ProblemCase& k) { return k.problem == problem; });
        const std::vector<std::vector<ScreenRow>> stages = {c.stage1, c.stage2, c.stage3};
        for (const auto& road : roads) {
            SCOPED_TRACE("problem " + std::to_string(problem) + ", " + road.name);
            e.FMAESU = c.fmaesu;
            Inject(c.us);
            SetUpProblem(problem);
            ASSERT_TRUE(UsedExactlyTheDraws());
            e.XI = 400;
            std::string keys;  // Space goes on after each stage a wrong answer brought
            for (bool right : road.answers) keys += (keys.empty() ? "" : "{Space}") + std::string(right ? c.skai : "1") + "{Enter}";
            // The rows on the screen at each verdict, by their y.
            std::vector<std::set<float>> shown;
            std::vector<float> verdicts;
            e.onVerdict = [&] {
                verdicts.push_back(e.FF);
                std::set<float> ys;
                // A raised exponent, the only single-byte glyph, stands 4 px above its row.
                for (const DrawCall& g : StageGlyphs()) ys.insert(g.text.size() == 1 ? g.y1 + 4 : g.y1);
                shown.push_back(ys);
            };
            host.SetScript(keys);
            EXPECT_EQ(e.AnswerDriver().where, Drill::Place::AgainOrNextMenu);
            e.onVerdict = nullptr;

            std::vector<std::set<float>> expected;
            std::set<float> before;
            std::vector<float> expectedVerdicts;
            for (size_t attempt = 0; attempt < road.answers.size(); ++attempt) {
                expected.push_back(before);
                expectedVerdicts.push_back(road.answers[attempt] ? 2 : 1);
                for (const ScreenRow& r : stages[attempt]) before.insert(r.y);
            }
            EXPECT_EQ(verdicts, expectedVerdicts);
            EXPECT_EQ(shown, expected);
            std::vector<ScreenRow> all;
            for (const auto& stage : stages) all.insert(all.end(), stage.begin(), stage.end());
            ExpectExactlyStageRows(all);
        }
    }
}

// Answers typed on the answer line reach the comparison as typed: a bracket, a "+" before a zero
// or a negative answer, a leading zero make them wrong, and a wrong answer changes no key.
TEST_F(EvrasseProblems08to12Test, AnswersTypedOnTheAnswerLine) {
    const TypedAnswer cases[] = {
        {8, UEight(-7, 5, 3, 2), "+8{Enter}", "+8", true},
        {8, UEight(-7, 5, 3, 2), "(+8){Enter}", "(+8)", false},
        {8, UEight(-7, 5, 3, 2), "08{Enter}", "08", false},
        {8, UEight(-7, 5, 3, 2), "--7,-7{Enter}", "--7,-7", false},
        {9, UNine(-2, 2, 4, 2), "0{Enter}", "0", true},
        {9, UNine(-2, 2, 4, 2), "+0{Enter}", "+0", false},
        {9, UNine(-2, 2, 4, 2), "-0{Enter}", "-0", false},
        {9, UNine(-5, 3, 4, 3), "+-11{Enter}", "+-11", false},
        {9, UNine(-5, 3, 4, 3), "(-11){Enter}", "(-11)", false},
        {10, UTen(-5, 4, -3, 5, -2), "014{Enter}", "014", false},
        {10, UTen(-5, 4, -3, 5, -2), "1{BS}14{Enter}", "14", true},
        {11, UEleven(-5, 3, 4, 3), "-019{Enter}", "-019", false},
        {12, UTwelve(-6, -3, 5, -3), "+-32{Enter}", "+-32", false},
        {12, UTwelve(-6, -3, 5, -3), "-32{Enter}", "-32", true},
    };
    for (const TypedAnswer& c : cases) ExpectTypedAnswer(c);
}

// ---- Every draw against exact arithmetic -------------------------------------------------------

class EvrasseOrderExactnessTest : public EvrasseOrderFixture {
protected:
    struct Case {
        std::vector<float> us;
        std::string exercise;  // with its label, as typed
        int64_t value;         // worked out here in whole numbers
    };
    // The number and key step alone, drawing nothing, then the whole showing and its stages: the
    // exercise shown and its copy are the operands drawn; its value, worked out from the text in
    // the order of operations, is the answer key and the value of every worked row; the result
    // row is the key. Counts the draw, keeps its answer and returns it.
    int64_t ExpectExact(int problem, void (Evrasse::*numbersAndKey)(), std::string (Evrasse::*exercise)(),
                        int rows, const Case& c) {
        SCOPED_TRACE(c.exercise);
        ++draws;
        e.FMAESU = 0;
        Inject(c.us);
        calls.clear();
        (e.*numbersAndKey)();
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_TRUE(calls.empty()) << "the number and key step drew";
        const std::string shown = ToUtf8((e.*exercise)());
        EXPECT_EQ(shown, c.exercise);
        Expression expression(shown.substr(shown.find(' ') + 1));
        const std::optional<Rational> value = expression.Value();
        if (!value) {
            ADD_FAILURE() << "not an expression: " << shown;
            return 0;
        }
        EXPECT_TRUE(expression.everyDivisionWhole);
        EXPECT_EQ(value->den, 1);
        EXPECT_EQ(value->num, c.value);
        const std::string text = std::to_string(value->num);
        EXPECT_EQ(e.SKAI_s, text);
        EXPECT_EQ(e.TKAI_s[1][1], text);
        EXPECT_EQ(e.TKAI1_s, value->num > 0 ? "+" + text : "");
        EXPECT_EQ(e.TKAI2_s, "");
        if (value->num == 0) {
            EXPECT_TRUE(Accepts("0"));
            for (const char* typed : {"+0", "-0", "00", "(0)"}) EXPECT_FALSE(Accepts(typed)) << typed;
        }

        e.FMAESU = 0;
        Inject(c.us);
        SetUpProblem(problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(e.JYOU, 0);
        EXPECT_EQ(Typed(RowAt(calls, 108, 13).text), c.exercise);
        calls.clear();
        e.XI = 400;
        e.ShowStage1();
        EXPECT_EQ(e.JYOU, 0);
        e.ShowStage2();
        EXPECT_EQ(e.JYOU, 0);
        e.ShowStage3();
        EXPECT_EQ(e.JYOU, 0);
        EXPECT_EQ(RowAt(calls, 216, 15).x, 48);
        EXPECT_EQ(Typed(RowAt(calls, 216, 15).text), c.exercise);
        for (int r = 1; r <= rows; ++r) {
            const Row row = RowAt(calls, 252 + 36 * (r - 1), r == rows ? 13 : 15);
            const std::string typed = Typed(row.text);
            EXPECT_EQ(row.x, 64) << typed;
            EXPECT_EQ(typed.substr(0, 1), "=");
            Expression worked(typed.substr(1));
            const std::optional<Rational> rowValue = worked.Value();
            EXPECT_TRUE(rowValue && rowValue->num == value->num && rowValue->den == 1) << typed;
        }
        EXPECT_EQ(Typed(RowAt(calls, 252 + 36 * (rows - 1), 13).text), "=" + text);
        values.insert(value->num);
        return value->num;
    }
    static std::string Text(int64_t v) { return std::to_string(v); }
    // The draws tried, and how many distinct answers they gave from the lowest to the highest.
    void ExpectAnswers(int expectedDraws, size_t count, int64_t lowest, int64_t highest) const {
        EXPECT_EQ(draws, expectedDraws);
        ASSERT_EQ(values.size(), count);
        EXPECT_EQ(*values.begin(), lowest);
        EXPECT_EQ(*values.rbegin(), highest);
    }
    std::set<int64_t> values;  // the answers of the draws tried
    int draws = 0;
};

TEST_F(EvrasseOrderExactnessTest, ProblemEightEveryDraw) {
    for (int64_t a = 2; a <= 10; ++a)
        for (int64_t q = 2; q <= 7; ++q)
            for (int64_t c = 2; c <= 3; ++c) {
                const int64_t b = -q * c;
                ASSERT_EQ(b % c, 0);
                const Case k{UEight(-2, a, q, c), "② " + Text(a) + "-(" + Text(b) + ")/" + Text(c), a - b / c};
                ExpectExact(8, &Evrasse::EvrasseProblem08NumbersAndKey, &Evrasse::EvrasseProblem08Exercise, 3, k);
            }
    ExpectAnswers(108, 14, 4, 17);  // every answer from 4 to 17
}

TEST_F(EvrasseOrderExactnessTest, ProblemNineEveryDraw) {
    int zeros = 0, positives = 0;
    for (int64_t a = -2; a >= -8; --a)
        for (int64_t b = 2; b <= 7; ++b)
            for (int64_t q = 2; q <= 7; ++q)
                for (int64_t d = 2; d <= 3; ++d) {
                    const int64_t c = -q * d;
                    const Case k{UNine(a, b, q, d),
                                 "① " + Text(a) + "*" + Text(b) + "-(" + Text(c) + ")/" + Text(d), a * b - c / d};
                    const int64_t value = ExpectExact(9, &Evrasse::EvrasseProblem09NumbersAndKey,
                                                      &Evrasse::EvrasseProblem09Exercise, 3, k);
                    zeros += value == 0;
                    positives += value > 0;
                }
    ExpectAnswers(504, 57, -54, 3);  // -54 to 3 but -48
    EXPECT_EQ(values.count(-48), 0u);
    EXPECT_EQ(zeros, 6);
    EXPECT_EQ(positives, 10);
}

TEST_F(EvrasseOrderExactnessTest, ProblemTenEveryDraw) {
    for (int64_t q = 2; q <= 8; ++q)
        for (int64_t b = -2; b >= -7; --b)
            for (int64_t c = 2; c <= 7; ++c)
                for (int64_t d = -2; d >= -3; --d) {
                    const int64_t a = q * b;
                    const Case k{UTen(-2, q, b, c, d),
                                 "② " + Text(a) + "/(" + Text(b) + ")-" + Text(c) + "*(" + Text(d) + ")", a / b - c * d};
                    ExpectExact(10, &Evrasse::EvrasseProblem10NumbersAndKey, &Evrasse::EvrasseProblem10Exercise, 2, k);
                }
    ExpectAnswers(504, 24, 6, 29);  // every answer from 6 to 29
}

TEST_F(EvrasseOrderExactnessTest, ProblemElevenEveryDraw) {
    for (int64_t a = -2; a >= -8; --a)
        for (int64_t b = 2; b <= 4; ++b)
            for (int64_t q = 2; q <= 7; ++q)
                for (int64_t d = 2; d <= 3; ++d) {
                    const int64_t c = q * d * d;
                    const Case k{UEleven(a, b, q, d),
                                 "① " + Text(a) + "*" + Text(b) + "+" + Text(c) + "/(-" + Text(d) + "^2)",
                                 a * b + c / -(d * d)};
                    ExpectExact(11, &Evrasse::EvrasseProblem11NumbersAndKey, &Evrasse::EvrasseProblem11Exercise, 3, k);
                }
    ExpectAnswers(252, 34, -39, -6);  // every answer from -39 to -6
}

TEST_F(EvrasseOrderExactnessTest, ProblemTwelveEveryDraw) {
    for (int64_t a = -2; a >= -5; --a)
        for (int64_t q = 2; q <= 7; ++q)
            for (int64_t c = -2; c >= -3; --c) {
                const int64_t b = q * c * c * c;
                const Case k{UTwelve(-2, a, q, c),
                             "② (" + Text(a) + ")^3-(" + Text(b) + ")/(" + Text(c) + ")^3", a * a * a - b / (c * c * c)};
                ExpectExact(12, &Evrasse::EvrasseProblem12NumbersAndKey, &Evrasse::EvrasseProblem12Exercise, 4, k);
            }
    ExpectAnswers(48, 24, -132, -10);  // six answers below each cube
}

}  // namespace
