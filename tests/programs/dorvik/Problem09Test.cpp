// Dorvik problem 9, the notebook exercise: the sheet with its boxed labels, the wait for a key,
// the answers under the sheet, the grade and the attempts it takes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

// The u that makes INT(u * 15 + 2) give the magnitude v from 2 to 16.
float U15(float v) { return (v - 1.5f) / 15; }

struct SheetCase {
    float t1, t2, t3;                // the three terms
    float box1;                      // x of the box of 問１, after the list of terms
    std::vector<ScreenText> rows;    // the rows that depend on the terms
    const char* firstTermKey;        // "-" + T$(1) + "," + T$(1)
};

const std::vector<SheetCase> kCases = {
    {-5, 3, 7, 224,
     {{48, 108, 15, "１　（－５）＋（＋３）＋（＋７）　において"},
      {64, 144, 15, "①－５，＋３，＋７を"},
      {48, 252, 15, "２　（－５）＋（＋３）＋（＋７）＝（－５）＋（＋１０）"},
      {48, 324, 15, "３　（－５）＋（＋３）＋（＋７）＝（－５）＋（＋７）＋（＋３）"},
      {64, 414, 13, "問１　項　　　問２　＋３，＋７　　　問３　－５　　　問４　結合法則　　　問５　交換法則"}},
     "-(-5),(-5)"},
    // A negative second term: it joins the negative list; the two cancel to a bare 0.
    {-5, -7, 7, 224,
     {{48, 252, 15, "２　（－５）＋（－７）＋（＋７）＝（－５）＋０"},
      {64, 414, 13, "問１　項　　　問２　＋７　　　問３　－５，－７　　　問４　結合法則　　　問５　交換法則"}},
     "-(-5),(-5)"},
    {-5, -12, 4, 240,
     {{64, 144, 15, "①－５，－１２，＋４を"}, {48, 252, 15, "２　（－５）＋（－１２）＋（＋４）＝（－５）＋（－８）"}},
     "-(-5),(-5)"},
    // Three two-digit terms: the first box three cells further on, the longest sum ending at 640.
    {-16, -16, 16, 272,
     {{64, 144, 15, "①－１６，－１６，＋１６を"},
      {48, 324, 15, "３　（－１６）＋（－１６）＋（＋１６）＝（－１６）＋（＋１６）＋（－１６）"}},
     "-(-16),(-16)"},
};

}  // namespace

class DorvikNotebookTest : public DorvikTest {
protected:
    DorvikNotebookTest() {
        d.TimeOfDay = [] { return std::string("10:20:30"); };
        d.onVerdict = [this] { verdicts.push_back(d.FF); };
        d.onAnswerDriver = [this] { driverEntries.push_back(d.IM); };
    }
    // The glyphs drawn at row y.
    int GlyphsAt(float y) const {
        int n = 0;
        for (const DrawCall& c : calls) n += c.kind == DrawCall::Symbol && !c.text.empty() && c.y1 == y;
        return n;
    }
    std::vector<float> verdicts, driverEntries;
};

TEST_F(DorvikNotebookTest, SheetWaitsForAKeyThenShowsTheAnswers) {
    constexpr float kSentinel = 0.99f;
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.t1) + ", " + std::to_string(c.t2) + ", " + std::to_string(c.t3));
        d.random.Inject({U15(-c.t1), U15(std::fabs(c.t2)), U15(c.t3), c.t2 > 0 ? 0.25f : 0.75f, kSentinel});
        d.FMAESU = 7;
        d.KAI = 5;
        calls.clear();
        int answersAtTheWait = -1;
        host.onWait = [&](const Canvas&) {
            if (answersAtTheWait < 0) answersAtTheWait = GlyphsAt(414);
        };
        // The key that ends the wait is consumed: only "1" reaches the answer line.
        host.SetScript("x1{Enter}");
        EXPECT_EQ(d.DorvikProblem09SetUp().where, Drill::Place::AnswerDriver);
        EXPECT_EQ(answersAtTheWait, 0) << "the answers were shown before the key";
        EXPECT_EQ(d.RND(), kSentinel) << "the set-up used other draws than four";
        EXPECT_EQ(d.FMAESU, 7);
        EXPECT_EQ(d.IM, 9);
        EXPECT_EQ(d.KAI, 0);
        EXPECT_EQ(d.T[4], c.t2 + c.t3);

        ExpectOnScreen(c.rows);
        ExpectOnScreen({
            {64, 72, 15, "次の問題と答えをノートに書きなさい。"},
            {c.box1 + 24, 144, 13, "問１"}, {c.box1 + 80, 144, 15, "という。"},
            {64, 180, 15, "②正の項は、"}, {184, 180, 13, "問２"}, {240, 180, 15, "である。"},
            {64, 216, 15, "③負の項は、"}, {184, 216, 13, "問３"}, {240, 216, 15, "である。"},
            {64, 288, 15, "　この計算に使ったのは、加法の"}, {328, 288, 13, "問４"}, {384, 288, 15, "である。"},
            {64, 360, 15, "　この計算に使ったのは、加法の"}, {328, 360, 13, "問５"}, {384, 360, 15, "である。"},
            {432, 536, 11, "正解なら１、間違いなら０を入力"},
        });
        std::vector<std::pair<float, float>> boxes;
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Line && call.shape == Shape::FilledBox && call.colour == 15 && call.fill == 6) {
                EXPECT_EQ(call.x2, call.x1 + 80);
                EXPECT_EQ(call.y2, call.y1 + 18);
                boxes.push_back({call.x1, call.y1});
            }
        EXPECT_EQ(boxes, (std::vector<std::pair<float, float>>{{c.box1, 144}, {160, 180}, {160, 216}, {304, 288}, {304, 360}}));

        d.EnterAnswer();
        EXPECT_EQ(d.FF, 2);
        EXPECT_EQ(d.KOTAE_SU, 1);
        EXPECT_EQ(d.TANI_s[0], "  ");
        EXPECT_EQ(d.SKAI_s, "1");
        EXPECT_EQ(d.TKAI1_s, "");
        EXPECT_EQ(d.TKAI2_s, "");
        // Only the grade 1 itself: not its other spellings, the texts of the pen where the
        // set-up began, or the first term's text.
        for (const char* typed : {"0", "+1", "01", "1.0", "(1)", "128021.6", "35638", "37238", c.firstTermKey})
            EXPECT_FALSE(Judged(typed)) << typed;

        calls.clear();
        d.ShowStage1();
        d.ShowStage2();
        d.ShowStage3();
        EXPECT_TRUE(calls.empty()) << "a stage drew";
        host.onWait = nullptr;
    }
}

// The grade goes through the attempts of every problem; with no stage to show, a wrong grade
// only costs its attempt.
TEST_F(DorvikNotebookTest, GradesTakeUpToThreeAttempts) {
    struct Case {
        const char* grades;
        std::vector<float> verdicts;
    };
    const std::vector<Case> cases = {
        {"1{Enter}", {2}},
        {"0{Enter} 1{Enter}", {1, 2}},
        {"0{Enter} 0{Enter} 0{Enter}", {1, 1, 1}},
        {"+1{Enter} 01{Enter} 1{Enter}", {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grades);
        Dorvik fresh{host};
        fresh.TimeOfDay = d.TimeOfDay;
        fresh.onVerdict = [&] { verdicts.push_back(fresh.FF); };
        std::vector<DrawCall> run;
        fresh.canvas.record = &run;
        verdicts.clear();
        host.SetScript(std::string("19{Enter}x") + c.grades);
        EXPECT_EQ(fresh.Run(), Drill::RunEnd::KeysExhausted);
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(fresh.place.where, Drill::Place::AgainOrNextMenu);
        int crosses = 0;
        for (const DrawCall& call : run) crosses += call.kind == DrawCall::Line && call.x1 == 488 && call.y1 == 566;
        EXPECT_EQ(crosses, static_cast<int>(std::count(c.verdicts.begin(), c.verdicts.end(), 1.0f)));
    }
}

// View mode sets problem 9 up in full: it waits for a key at the sheet before the answers and
// then for Enter.
TEST_F(DorvikNotebookTest, ViewModeWaitsAtTheSheetToo) {
    std::string toProblemNine = "2";
    for (int i = 0; i < 8; ++i) toProblemNine += "{Enter}";
    host.SetScript(toProblemNine);
    EXPECT_EQ(d.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(d.IM, 9);
    EXPECT_EQ(d.place.where, Drill::Place::SetUpProblem);
    EXPECT_EQ(GlyphsAt(414), 0);
    ExpectOnScreen({{128, 648, 9, "何かキーを押して下さい。"}});

    Dorvik again{host};
    calls.clear();
    driverEntries.clear();
    again.canvas.record = &calls;
    again.onAnswerDriver = [&] { driverEntries.push_back(again.IM); };
    host.SetScript(toProblemNine + "x");
    EXPECT_EQ(again.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(again.place.where, Drill::Place::AnswerDriver);
    EXPECT_EQ(driverEntries, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_GT(GlyphsAt(414), 0);
}
