// Fennowy's problems on the signs of products and quotients, of whole numbers (1 to 8) and of
// tenths (11, 12, 15, 16): injected draws in; exercise, accepted answers and the three stages out.
#include <map>
#include <string>
#include <vector>

#include "tests/programs/fennowy/FennowyFixture.h"

using namespace platform;
using namespace fennowy_test;

namespace {

const std::map<int, FennowySignProblem> kProblems = {
    {1, kFennowyProblem01},  {2, kFennowyProblem02},  {3, kFennowyProblem03},  {4, kFennowyProblem04},
    {5, kFennowyProblem05},  {6, kFennowyProblem06},  {7, kFennowyProblem07},  {8, kFennowyProblem08},
    {11, kFennowyProblem11}, {12, kFennowyProblem12}, {15, kFennowyProblem15}, {16, kFennowyProblem16},
};

// What one pass draws: a and b, then the two flags in problems 4 and 8, the first flag in 11 and 15.
std::vector<Range> PassOf(int problem) {
    if (problem == 4 || problem == 8) return {kDigit, kDigit, kFlag, kFlag};
    if (problem == 11 || problem == 15) return {kDigit, kDigit, kFlag};
    return {kDigit, kDigit};
}

struct ProblemCase {
    int problem;
    std::vector<float> draws;  // a, b and the flags the problem draws
    float fmaesu;              // FMAESU before the set-up
    const char* exercise;      // the exercise after "①" and an empty cell
    const char* skai;
    const char* tkai1;
    std::vector<const char*> wrong;
    const char* sign;       // stage 1: the sign after "="
    const char* working;    // stage 2: the bracket after the sign
    const char* magnitude;  // stage 2: after "積は " or "商は "
    const char* result;     // stage 3: after "="
};

const std::vector<ProblemCase> kCases = {
    // Problems 1 to 3: one operand sign each; the smallest and largest magnitudes.
    {1, {3, 4}, 0, "（－３）×４", "-12", "-12", {"12", "+12", "(-12)", "-(-12)", "-(-3),(-3)"},
     "－", "（３×４）", "１２", "－１２"},
    {1, {9, 9}, 5, "（－９）×９", "-81", "-81", {"81", "+-81", "(-81)", "-(-9),(-9)"}, "－", "（９×９）", "８１", "－８１"},
    {2, {7, 3}, 0, "７×（－３）", "-21", "-21", {"21", "+21", "(-21)", "-(21)", "-7,7"}, "－", "（７×３）", "２１", "－２１"},
    {2, {2, 2}, 0, "２×（－２）", "-4", "-4", {"4", "+4", "(-4)", "-04", "-2,2"}, "－", "（２×２）", "４", "－４"},
    {3, {3, 4}, 0, "（－３）×（－４）", "12", "+12", {"-12", "(12)", "(+12)", "+(12)", "-(-3),(-3)"},
     "＋", "（３×４）", "１２", "１２"},
    {3, {9, 9}, 12, "（－９）×（－９）", "81", "+81", {"-81", "++81", "081"}, "＋", "（９×９）", "８１", "８１"},
    // Problem 4: each flag pair as drawn; (1, 1) gives what (1, 0) gives.
    {4, {4, 7, 0, 1}, 0, "（－４）×７", "-28", "", {"28", "+28", "(-28)", "-(-4),(-4)"}, "－", "（４×７）", "２８", "－２８"},
    {4, {4, 7, 0, 0}, 0, "（－４）×（－７）", "28", "+28", {"-28", "(28)", "-(-4),(-4)"}, "＋", "（４×７）", "２８", "２８"},
    {4, {6, 5, 1, 0}, 0, "６×（－５）", "-30", "", {"30", "+30", "(-30)", "-6,6"}, "－", "（６×５）", "３０", "－３０"},
    {4, {6, 5, 1, 1}, 0, "６×（－５）", "-30", "", {"30", "+30", "-6,6"}, "－", "（６×５）", "３０", "－３０"},
    // Problems 5 to 8: the dividend a·b, the quotient a.
    {5, {3, 4}, 0, "（－１２）÷４", "-3", "", {"3", "+3", "(-3)", "-(-12),(-12)"}, "－", "（１２÷４）", "３", "－３"},
    {5, {9, 9}, 0, "（－８１）÷９", "-9", "", {"9", "+9", "-81"}, "－", "（８１÷９）", "９", "－９"},
    {6, {7, 6}, 0, "４２÷（－６）", "-7", "", {"7", "+7", "(-7)", "-42,42"}, "－", "（４２÷６）", "７", "－７"},
    {6, {2, 2}, 0, "４÷（－２）", "-2", "", {"2", "+2", "(-2)", "-4,4"}, "－", "（４÷２）", "２", "－２"},
    {7, {6, 3}, 0, "（－１８）÷（－３）", "6", "+6", {"-6", "(6)", "(+6)", "-(-18),(-18)"}, "＋", "（１８÷３）", "６", "６"},
    {7, {9, 9}, 0, "（－８１）÷（－９）", "9", "+9", {"-9", "(+9)"}, "＋", "（８１÷９）", "９", "９"},
    {8, {3, 4, 1, 1}, 0, "１２÷（－４）", "-3", "", {"3", "+3", "(-3)", "-12,12"}, "－", "（１２÷４）", "３", "－３"},
    {8, {5, 4, 0, 0}, 0, "（－２０）÷（－４）", "5", "+5", {"-5", "(5)", "-(-20),(-20)"}, "＋", "（２０÷４）", "５", "５"},
    {8, {5, 4, 0, 1}, 0, "（－２０）÷４", "-5", "", {"5", "+5", "-(-20),(-20)"}, "－", "（２０÷４）", "５", "－５"},
    {8, {5, 4, 1, 0}, 0, "２０÷（－４）", "-5", "", {"5", "+5", "-20,20"}, "－", "（２０÷４）", "５", "－５"},
    // Problem 11: the flag makes the first or the second tenth negative; whole tenths keep one
    // decimal, and 0.2·0.4 and 0.9·0.9 come out exact.
    {11, {3, 4, 1}, 0, "０．３×（－０．４）", "-0.12", "", {"-.12", "(-0.12)", "-0.120", "0.12", "+0.12", "-0.3,0.3"},
     "－", "（０．３×０．４）", "０．１２", "－０．１２"},
    {11, {3, 4, 0}, 0, "（－０．３）×０．４", "-0.12", "", {"-(-0.3),(-0.3)", "0.12"}, "－", "（０．３×０．４）", "０．１２", "－０．１２"},
    {11, {5, 2, 1}, 0, "０．５×（－０．２）", "-0.1", "", {"-0.10", "-.1", "-0.5,0.5"}, "－", "（０．５×０．２）", "０．１", "－０．１"},
    {11, {2, 4, 0}, 0, "（－０．２）×０．４", "-0.08", "", {"-0.080", "-.08", "-0.08000001"}, "－", "（０．２×０．４）", "０．０８", "－０．０８"},
    {11, {9, 9, 1}, 0, "０．９×（－０．９）", "-0.81", "", {"-0.8099999", "0.81"}, "－", "（０．９×０．９）", "０．８１", "－０．８１"},
    // Problem 12: both tenths negative, the product positive and right with "+" too.
    {12, {3, 4}, 0, "（－０．３）×（－０．４）", "0.12", "+0.12", {".12", "+.12", "0.120", "12", "(+0.12)", "-0.12", "-(-0.3),(-0.3)"},
     "＋", "（０．３×０．４）", "０．１２", "０．１２"},
    {12, {5, 8}, 0, "（－０．５）×（－０．８）", "0.4", "+0.4", {"0.40", "+0.40", ".4"}, "＋", "（０．５×０．８）", "０．４", "０．４"},
    {12, {7, 7}, 0, "（－０．７）×（－０．７）", "0.49", "+0.49", {"-0.49", "0.490"}, "＋", "（０．７×０．７）", "０．４９", "０．４９"},
    // Problem 15: a product of tenths divided by one of them, exactly one operand negative.
    {15, {3, 7, 0}, 0, "（－０．２１）÷０．７", "-0.3", "", {"-.3", "-0.30", "(-0.3)", "0.3", "-3", "+0.3", "-(-0.21),(-0.21)"},
     "－", "（０．２１÷０．７）", "０．３", "－０．３"},
    {15, {3, 7, 1}, 0, "０．２１÷（－０．７）", "-0.3", "", {"-0.21,0.21", "0.3"}, "－", "（０．２１÷０．７）", "０．３", "－０．３"},
    {15, {5, 4, 0}, 0, "（－０．２）÷０．４", "-0.5", "", {"-0.50", "-(-0.2),(-0.2)"}, "－", "（０．２÷０．４）", "０．５", "－０．５"},
    {15, {2, 3, 1}, 0, "０．０６÷（－０．３）", "-0.2", "", {"-.2", "-0.06,0.06"}, "－", "（０．０６÷０．３）", "０．２", "－０．２"},
    {15, {8, 2, 0}, 0, "（－０．１６）÷０．２", "-0.8", "", {"-0.8000001", "-0.80"}, "－", "（０．１６÷０．２）", "０．８", "－０．８"},
    // Problem 16: both operands negative, the quotient positive and right with "+" too.
    {16, {3, 7}, 0, "（－０．２１）÷（－０．７）", "0.3", "+0.3", {".3", "0.30", "(+0.3)", "-0.3", "+.3", "-(-0.21),(-0.21)"},
     "＋", "（０．２１÷０．７）", "０．３", "０．３"},
    {16, {3, 3}, 0, "（－０．０９）÷（－０．３）", "0.3", "+0.3", {"0.09", "-0.3"}, "＋", "（０．０９÷０．３）", "０．３", "０．３"},
    {16, {4, 5}, 0, "（－０．２）÷（－０．５）", "0.4", "+0.4", {"0.40", "+.4"}, "＋", "（０．２÷０．５）", "０．４", "０．４"},
};

// Stage 1 of problems 1 to 3: the rule above the working and the reason beside it.
struct RuleLine {
    const char* rule;
    const char* reason;
};
const RuleLine kRuleLines[4] = {
    {},
    {"負の数×正の数…絶対値の積に、－の符号", "負の数×正の数だから　"},
    {"正の数×負の数…絶対値の積に、－の符号", "正の数×負の数だから　"},
    {"負の数×負の数…絶対値の積に、＋の符号", "負の数×負の数だから　"},
};

std::vector<Shown> Stage1(const ProblemCase& c) {
    std::vector<Shown> shown = {{64, 198, 15, std::string("　") + c.exercise}, {64, 234, 15, std::string("＝") + c.sign}};
    if (c.problem <= 3) {
        shown.push_back({368, 171, 11, kRuleLines[c.problem].rule});
        shown.push_back({208, 234, 13, std::string(kRuleLines[c.problem].reason) + c.sign});
    } else {
        shown.push_back({80, 153, 11, "符号は、（"});
        shown.push_back({160, 153, 13, "＋×＋＝＋　，　＋×－＝－　，　－×＋＝－　，　－×－＝＋"});
        shown.push_back({624, 153, 11, "　）"});
    }
    return shown;
}

std::vector<Shown> Stage2(const ProblemCase& c) {
    const bool quotient = kProblems.at(c.problem).operation.quotient;
    return {{96, 234, 15, c.working}, {400, 234, 13, std::string(quotient ? "商は　" : "積は　") + c.magnitude}};
}

std::vector<Shown> Stage3(const ProblemCase& c) { return {{64, 270, 15, "＝"}, {80, 270, 13, c.result}}; }

}  // namespace

class FennowyProblemsTest : public FennowyFixture {};

TEST_F(FennowyProblemsTest, SetUpsShowJudgeAndExplainTheirExercise) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + c.exercise);
        ExpectSetUp(c.problem, c.draws, PassOf(c.problem), c.fmaesu, c.exercise);
        EXPECT_EQ(f.FMAESU, c.draws[0]);
        EXPECT_EQ(f.TANI_s[0], J(" ① "));
        ExpectAnswers(c.skai, c.tkai1, c.wrong);

        EXPECT_EQ(StageGlyphs(1), GlyphLines(Stage1(c)));
        EXPECT_EQ(f.XI1, 96);
        EXPECT_EQ(f.YI1, 234);
        EXPECT_EQ(StageGlyphs(2), GlyphLines(Stage2(c)));
        EXPECT_EQ(StageGlyphs(3), GlyphLines(Stage3(c)));
    }
}

// A pass whose a repeats FMAESU is drawn again in full: the second pass's b and signs count.
TEST_F(FennowyProblemsTest, RepeatGuardRedrawsTheWholePass) {
    struct Case {
        int problem;
        const char *t1, *t2;  // the operands from the second pass: a = 6, b = 2, flags (1, 0)
    };
    const Case cases[] = {{1, "(-6)", "2"},       {2, "6", "(-2)"},       {3, "(-6)", "(-2)"},     {4, "6", "(-2)"},
                          {5, "(-12)", "2"},      {6, "12", "(-2)"},      {7, "(-12)", "(-2)"},    {8, "12", "(-2)"},
                          {11, "0.6", "(-0.2)"},  {12, "(-0.6)", "(-0.2)"}, {15, "0.12", "(-0.2)"}, {16, "(-0.12)", "(-0.2)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const std::vector<Range> pass = PassOf(c.problem);
        std::vector<float> draws = {5, 3, 0, 0}, second = {6, 2, 1, 0};
        draws.resize(pass.size());
        draws.insert(draws.end(), second.begin(), second.begin() + static_cast<long>(pass.size()));
        InjectPasses(draws, pass);
        f.FMAESU = 5;
        (f.*f.ProblemStartTable[c.problem])();
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(f.FMAESU, 6);
        EXPECT_EQ(f.T_s[1], c.t1);
        EXPECT_EQ(f.T_s[2], c.t2);
    }
}

// Typed answers in no accepted form are wrong and each uses its attempt; the stages then come
// one per attempt, stage 2 going on where stage 1 left its row.
TEST_F(FennowyProblemsTest, WrongFormsUseUpTheAttempts) {
    f.TimeOfDay = [] { return std::string("10:20:30"); };
    std::vector<float> verdicts;
    f.onVerdict = [&] { verdicts.push_back(f.FF); };
    f.onAnswerDriver = [&] { calls.clear(); };  // what the menus drew before is gone
    f.random.Inject({U8(7), U8(6)});
    host.SetScript("16{Enter}(-7){Enter}{Space}-42,42{Enter}{Space}7-{Enter}");
    EXPECT_EQ(f.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(f.place.where, Drill::Place::AgainOrNextMenu);
    EXPECT_EQ(verdicts, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(f.KAI, 3);
    std::vector<platform::DrawCall> stages;
    for (const platform::DrawCall& c : calls)
        if (c.y1 < 540) stages.push_back(c);
    // Above: the progress cell of problem 6 marks the first attempt wrong and counts one completion.
    EXPECT_EQ(GlyphLines(stages), GlyphLines({{320, 18, 11, "×"},
                                              {324, 38, 11, "1"},
                                              {80, 153, 11, "符号は、（"},
                                              {160, 153, 13, "＋×＋＝＋　，　＋×－＝－　，　－×＋＝－　，　－×－＝＋"},
                                              {624, 153, 11, "　）"},
                                              {64, 198, 15, "　４２÷（－６）"},
                                              {64, 234, 15, "＝－（４２÷６）"},
                                              {400, 234, 13, "商は　７"},
                                              {64, 270, 15, "＝"},
                                              {80, 270, 13, "－７"}}));
}

TEST_F(FennowyProblemsTest, PositionsAfterTheSixteenthAreEmptySlots) {
    const auto empty = Drill::EmptyProblemStartTable();
    const auto emptyStages = Drill::EmptyStageTable();
    for (int n = 17; n <= Drill::kTablePositions; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(f.ProblemStartTable[n], empty[n]);
        EXPECT_EQ(f.Stage1Table[n], emptyStages[n]);
        EXPECT_EQ(f.Stage2Table[n], emptyStages[n]);
        EXPECT_EQ(f.Stage3Table[n], emptyStages[n]);
    }
}
