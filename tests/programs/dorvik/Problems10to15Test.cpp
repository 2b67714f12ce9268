// Dorvik problems 10 to 15, the sums of several terms: injected draws in; exercise, answer key,
// typed answers judged, the three stages with their term-box diagrams; every exercise's key
// against whole-number arithmetic.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

// One term box of a diagram: its top-left corner, paint, text and the colour of its folded
// corner (-1 for a box without one).
struct TermBox {
    float x, y;
    int paint;
    const char* text;
    int corner = -1;
};

struct TermsCase {
    int problem;
    float fmaesu;                     // FMAESU before the set-up
    std::vector<float> draws;         // whole numbers drawn, signs left off: T(1) (and its redraws), then six
    const char* exercise;
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    std::vector<ScreenText> stages;   // texts and operators the three stages add; "　" for a cell left empty
    std::vector<TermBox> boxes;       // boxes of the diagram (all of them in a worked example)
};

const char* const kRule = "－（＋　）＝＋（－　）　，　－（－　）＝＋（＋　）　を利用";
const char* const kAsAdditions = "加法だけの式になおす。";
const char* const kGather = "正の数、負の数をそれぞれ集める。";
const char* const kGroupSums = "正の数の和、負の数の和をそれぞれ求める。";
const char* const kLeaveOut = "最初の項の＋　、加法の記号＋　、（）を省く。";

const std::vector<TermsCase> kCases = {
    // Problem 10, its worked example: the subtracted -3 in a corner box of colour 3.
    {10, 0, {7, 3, 5, 1, 1, 1, 1}, "①　（＋７）－（－３）＋（－５）", "+5", "5",
     {"+5", "5", " + 5"},
     {"(+5)", "-(+7),(+7)", "mk", "-5", "+05", "05", "+(+5)", "7+3-5", "(+7)+(+3)+(-5)"},
     {{48, 180, 13, kRule},
      {32, 216, 15, "①　（＋７）－（－３）＋（－５）"},
      {352, 225, 11, kAsAdditions},
      {672, 90, 13, "①"},
      {688, 97, 13, "　"}, {752, 97, 13, "－"}, {816, 97, 13, "＋"},
      {48, 243, 15, "＝（＋７）＋（＋３）＋（－５）"},
      {352, 252, 11, kGroupSums},
      {688, 137, 13, "＝"}, {752, 137, 13, "＋"}, {816, 137, 13, "＋"},
      {48, 270, 15, "＝（＋１０）＋（－５）"},
      {48, 297, 13, "＝＋５"},
      {688, 177, 13, "＝"}, {752, 177, 13, "＋"},
      {688, 217, 13, "＝"}},
     {{704, 90, 3, "＋７"}, {768, 90, 5, "－３", 3}, {832, 90, 5, "－５"},
      {704, 130, 3, "＋７"}, {768, 130, 3, "＋３"}, {832, 130, 5, "－５"},
      {704, 170, 3, "＋１０"}, {768, 170, 5, "－５"},
      {704, 210, 3, "＋５"}}},
    // A zero value: only the bare digit; its box is the background inside a border.
    {10, 0, {1, 1, 2, 1, 1, 1, 1}, "①　（＋１）－（－１）＋（－２）", "0", "0", {"0"}, {"+0", "-0", "(0)", "00"},
     {{48, 270, 15, "＝（＋２）＋（－２）"}, {48, 297, 13, "＝０"}},
     {{704, 210, 0, "０"}}},
    // A negative value; a redrawn first term: the guard draws T(1) alone again.
    {10, 2, {2, 1, 1, 15, 1, 1, 1, 1}, "①　（＋１）－（－１）＋（－１５）", "-13", "-13", {"-13"}, {"13", "+13", "-(+1),(+1)"},
     {{48, 297, 13, "＝－１３"}}, {{704, 210, 5, "－１３"}}},

    // Problem 11, its worked example; set ① is drawn first though not shown.
    {11, 0, {9, 1, 1, 7, 12, 3, 5}, "②　（＋７）－（＋１２）－（－３）－（＋５）", "-7", "-7",
     {"-7"}, {"7", "+7", "(-7)", "-07", "-(+9),(+9)", "-(+7),(+7)", "mk", "7-12+3-5"},
     {{48, 180, 13, kRule},
      {32, 351, 15, "②　（＋７）－（＋１２）－（－３）－（＋５）"},
      {320, 369, 11, kAsAdditions},
      {48, 396, 15, "＝（＋７）＋（－１２）＋（＋３）＋（－５）"},
      {672, 306, 13, "②"},
      {688, 313, 13, "　"}, {752, 313, 13, "－"}, {816, 313, 13, "－"}, {880, 313, 13, "－"},
      {688, 353, 13, "＝"}, {752, 353, 13, "＋"}, {816, 353, 13, "＋"}, {880, 353, 13, "＋"},
      {320, 423, 11, kGather},
      {48, 450, 15, "＝（＋７）＋（＋３）＋（－１２）＋（－５）"},
      {320, 477, 11, kGroupSums},
      {688, 393, 11, "＝"}, {752, 393, 13, "＋"}, {816, 393, 13, "＋"}, {880, 393, 13, "＋"},
      {48, 504, 15, "＝（＋１０）＋（－１７）"},
      {48, 531, 13, "＝－７"},
      {688, 433, 13, "＝"}, {752, 433, 13, "＋"},
      {688, 473, 13, "＝"}},
     {{704, 306, 3, "＋７"}, {768, 306, 3, "＋１２", 5}, {832, 306, 5, "－３", 3}, {896, 306, 3, "＋５", 5},
      {704, 346, 3, "＋７"}, {768, 346, 5, "－１２"}, {832, 346, 3, "＋３"}, {896, 346, 5, "－５"},
      {704, 386, 3, "＋７"}, {768, 386, 3, "＋３"}, {832, 386, 5, "－１２"}, {896, 386, 5, "－５"},
      {704, 426, 3, "＋１０"}, {768, 426, 5, "－１７"},
      {704, 466, 5, "－７"}}},
    // A zero value; the guard compares the unshown T(1), and the shown a may equal FMAESU.
    {11, 8, {8, 4, 1, 1, 8, 6, 3, 5}, "②　（＋８）－（＋６）－（－３）－（＋５）", "0", "0", {"0"}, {"+0", "-0", "-(+4),(+4)"},
     {{48, 504, 15, "＝（＋１１）＋（－１１）"}, {48, 531, 13, "＝０"}},
     {{704, 426, 3, "＋１１"}, {768, 426, 5, "－１１"}, {704, 466, 0, "０"}}},
    // The largest sums of each group fill their boxes exactly.
    {11, 0, {1, 1, 1, 15, 15, 15, 15}, "②　（＋１５）－（＋１５）－（－１５）－（＋１５）", "0", "0", {"0"}, {"+0"},
     {{48, 504, 15, "＝（＋３０）＋（－３０）"}}, {{704, 426, 3, "＋３０"}, {768, 426, 5, "－３０"}}},
    {11, 0, {1, 1, 1, 15, 1, 15, 1}, "②　（＋１５）－（＋１）－（－１５）－（＋１）", "+28", "28", {"+28", "28"}, {"-28", "(+28)"},
     {{48, 531, 13, "＝＋２８"}}, {{704, 466, 3, "＋２８"}}},

    // Problem 12: the short form is the answer, never the value.
    {12, 0, {5, 3, 7, 1, 1, 1, 1}, "①　（＋５）－（－３）＋（－７）", "5+3-7", "",
     {"5+3-7", "5 + 3 - 7"},
     {"mk", "1", "+1", "+5+3-7", "5+(+3)+(-7)", "(+5)-(-3)+(-7)", "(+5)+(+3)+(-7)", "5-3-7", "-(+5),(+5)", "05+3-7"},
     {{48, 180, 13, kRule},
      {32, 216, 15, "①　（＋５）－（－３）＋（－７）"},
      {352, 225, 11, kAsAdditions},
      {672, 90, 13, "①"},
      {688, 97, 13, "　"}, {752, 97, 13, "－"}, {816, 97, 13, "＋"},
      {48, 252, 15, "＝（＋５）＋（＋３）＋（－７）"},
      {352, 261, 11, kLeaveOut},
      {688, 137, 13, "＝"}, {752, 137, 13, "＋"}, {816, 137, 13, "＋"},
      {48, 288, 13, "＝５＋３－７"},
      {688, 177, 13, "＝"}},
     {{704, 90, 3, "＋５"}, {768, 90, 5, "－３", 3}, {832, 90, 5, "－７"},
      {704, 130, 3, "５"}, {768, 130, 3, "＋３"}, {832, 130, 5, "－７"},
      {704, 170, 3, "５"}, {752, 170, 3, "＋３"}, {800, 170, 5, "－７"}}},
    {12, 0, {12, 10, 15, 1, 1, 1, 1}, "①　（＋１２）－（－１０）＋（－１５）", "12+10-15", "", {"12+10-15"}, {"7", "+7", "+12+10-15"},
     {{48, 288, 13, "＝１２＋１０－１５"}},
     {{704, 170, 3, "１２"}, {752, 170, 3, "＋１０"}, {800, 170, 5, "－１５"}}},

    // Problem 13: the short form of four terms; T$(1) of the unshown set makes no answer.
    {13, 0, {4, 1, 1, 12, 3, 7, 15}, "②　（＋１２）－（＋３）－（－７）－（＋１５）", "12-3+7-15", "",
     {"12-3+7-15"},
     {"mk", "1", "+1", "+12-3+7-15", "-(+4),(+4)", "(+12)+(-3)+(+7)+(-15)", "(+12)-(+3)-(-7)-(+15)", "12-3-7-15"},
     {{48, 180, 13, kRule},
      {32, 216, 15, "②　（＋１２）－（＋３）－（－７）－（＋１５）"},
      {320, 243, 11, kAsAdditions},
      {672, 306, 13, "②"},
      {688, 313, 13, "　"}, {752, 313, 13, "－"}, {816, 313, 13, "－"}, {880, 313, 13, "－"},
      {48, 288, 15, "＝（＋１２）＋（－３）＋（＋７）＋（－１５）"},
      {304, 315, 11, kLeaveOut},
      {48, 396, 13, "＝１２－３＋７－１５"}},
     {{704, 306, 3, "＋１２"}, {768, 306, 3, "＋３", 5}, {832, 306, 5, "－７", 3}, {896, 306, 3, "＋１５", 5}}},
    // The guard redraws the unshown T(1); its text makes no answer either.
    {13, 1, {1, 2, 1, 1, 3, 3, 3, 3}, "②　（＋３）－（＋３）－（－３）－（＋３）", "3-3+3-3", "", {"3-3+3-3"},
     {"0", "+0", "-(+2),(+2)"}, {{48, 396, 13, "＝３－３＋３－３"}}, {}},

    // Problem 14, its worked examples: the boxes of a short sum touch; a positive value is right
    // with and without "+", zero only bare.
    {14, 0, {12, 5, 20, 3, 1, 7, 5}, "①　１２－５－２０", "-13", "", {"-13"}, {"13", "+13", "(-13)", "-12,12", "mk", "-(+12),(+12)", "12-5-20"},
     {{32, 216, 15, "①　１２－５－２０"},
      {320, 216, 11, kGroupSums},
      {672, 90, 13, "①"},
      {688, 97, 13, "　"},
      {48, 243, 15, "＝１２－２５"},
      {688, 137, 13, "＝"},
      {48, 270, 13, "＝－１３"},
      {688, 177, 13, "＝"}},
     {{704, 90, 3, "１２"}, {752, 90, 5, "－５"}, {800, 90, 5, "－２０"},
      {704, 130, 3, "１２"}, {752, 130, 5, "－２５"},
      {704, 170, 5, "－１３"}}},
    {14, 0, {24, 1, 7, 3, 1, 7, 5}, "①　２４－１－７", "16", "+16", {"16", "+16"}, {"-16", "(+16)", "016", "+-16"},
     {{48, 243, 15, "＝２４－８"}, {48, 270, 13, "＝１６"}}, {{704, 170, 3, "１６"}}},
    {14, 0, {20, 5, 15, 3, 1, 7, 5}, "①　２０－５－１５", "0", "", {"0"}, {"+0", "-0", "-20,20"},
     {{48, 270, 13, "＝０"}}, {{704, 170, 0, "０"}}},
    // The guard redraws the shown first term while it repeats FMAESU.
    {14, 12, {12, 12, 13, 5, 20, 3, 1, 7, 5}, "①　１３－５－２０", "-12", "", {"-12"}, {"12"}, {}, {}},

    // Problem 15, its worked example: a taller frame, the exercise one row lower.
    {15, 0, {9, 1, 7, 12, 5, 20, 7}, "②　１２－５－２０＋７", "-6", "", {"-6"}, {"6", "+6", "(-6)", "-9,9", "-12,12"},
     {{32, 342, 15, "②　１２－５－２０＋７"},
      {320, 369, 11, kGather},
      {672, 306, 13, "②"},
      {688, 313, 13, "　"},
      {688, 353, 13, "＝"},
      {48, 369, 15, "＝１２＋７－５－２０"},
      {320, 396, 11, kGroupSums},
      {48, 396, 15, "＝１９－２５"},
      {48, 423, 13, "＝－６"},
      {688, 393, 13, "＝"},
      {688, 433, 13, "＝"}},
     {{704, 306, 3, "１２"}, {752, 306, 5, "－５"}, {800, 306, 5, "－２０"}, {848, 306, 3, "＋７"},
      {704, 346, 3, "１２"}, {752, 346, 3, "＋７"}, {800, 346, 5, "－５"}, {848, 346, 5, "－２０"},
      {704, 386, 3, "１９"}, {752, 386, 5, "－２５"},
      {704, 426, 5, "－６"}}},
    {15, 0, {9, 1, 7, 3, 1, 7, 5}, "②　３－１－７＋５", "0", "", {"0"}, {"+0", "-0"},
     {{48, 423, 13, "＝０"}}, {{704, 426, 0, "０"}}},
    {15, 0, {9, 1, 7, 22, 1, 7, 19}, "②　２２－１－７＋１９", "33", "+33", {"33", "+33"}, {"-33", "(+33)"},
     {{48, 396, 15, "＝４１－８"}}, {{704, 386, 3, "４１"}, {752, 386, 5, "－８"}, {704, 426, 3, "３３"}}},
    {15, 0, {9, 1, 7, 3, 15, 26, 5}, "②　３－１５－２６＋５", "-33", "", {"-33"}, {"33", "+-33"},
     {{48, 396, 15, "＝８－４１"}}, {{704, 426, 5, "－３３"}}},
    // The guard works on the unshown T(1); the shown a may repeat FMAESU.
    {15, 6, {6, 6, 7, 1, 7, 6, 15, 26, 5}, "②　６－１５－２６＋５", "-30", "", {"-30"}, {"30"}, {}, {}},
};

// The ranges (count, least) of the seven draws, T(1) first, as each layout makes them.
struct Range {
    float n, m;
};
const Range kLayoutA[] = {{15, 1}, {15, 1}, {15, 1}, {15, 1}, {15, 1}, {15, 1}, {15, 1}};
const Range kLayoutB[] = {{20, 5}, {15, 1}, {25, 7}, {20, 3}, {15, 1}, {20, 7}, {15, 5}};

// The u that makes INT(u * n + m) give v.
float U(float v, Range r) { return (v - r.m + 0.5f) / r.n; }

// The u of each draw: T(1) and its redraws (while it equals FMAESU) in T(1)'s range.
std::vector<float> Draws(int problem, float fmaesu, const std::vector<float>& values) {
    const Range* ranges = problem >= 14 ? kLayoutB : kLayoutA;
    std::vector<float> us;
    size_t i = 0;
    while (i + 1 < values.size() && values[i] == fmaesu) us.push_back(U(values[i++], ranges[0]));
    for (int k = 0; i < values.size(); ++i, ++k) us.push_back(U(values[i], ranges[k]));
    return us;
}

// The texts a learner types and reads for a whole number.
std::string Signed(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }
std::string Bracketed(int n) { return "(" + Signed(n) + ")"; }
std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

class DorvikSeveralTermsTest : public DorvikTest {
protected:
    void ExpectBoxes(const std::vector<TermBox>& boxes) {
        std::vector<DrawCall> filled;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Line && c.shape == platform::Shape::FilledBox) filled.push_back(c);
        for (const TermBox& b : boxes) {
            SCOPED_TRACE("box at (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ") " + b.text);
            const DrawCall* box = nullptr;
            for (const DrawCall& c : filled)
                if (c.x1 == b.x && c.y1 == b.y) box = &c;
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->x2, b.x + 48);
            EXPECT_EQ(box->y2, b.y + 32);
            EXPECT_EQ(box->colour, 15);
            EXPECT_EQ(box->fill, b.paint);
            // The text centred: 0, 8 or 16 pixels in for three, two or one characters.
            const float cells = KLEN(J(b.text));
            ExpectOnScreen({{b.x + (48 - 16 * cells) / 2, b.y + 7, 13, b.text}});
            // Above the text row: the corner square cut on the outside, the other sign inside.
            const int x = static_cast<int>(b.x), y = static_cast<int>(b.y);
            EXPECT_EQ(d.canvas.At(x + 1, y + 1), b.corner < 0 ? b.paint : 0);
            EXPECT_EQ(d.canvas.At(x + 13, y + 3), b.corner < 0 ? b.paint : b.corner);
            EXPECT_EQ(d.canvas.At(x + 24, y + 3), b.paint);
        }
    }

    void ExpectProblem(const TermsCase& c) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + c.exercise);
        d.X_a.fill(0);
        d.Y_a.fill(0);
        StartProblem(c.problem, Draws(c.problem, c.fmaesu, c.draws), c.fmaesu);
        EXPECT_EQ(d.FMAESU, c.draws[c.draws.size() - 7]) << "the guard keeps T(1)";
        const bool shortForm = c.problem == 12 || c.problem == 13;
        const float exerciseY = c.problem == 15 ? 126 : 99;
        ExpectOnScreen({{64, 72, 15, shortForm ? "次の式を最初の項の＋　と、加法の記号＋　を省いて表しなさい。" : "次の計算をしなさい。"},
                        {64, exerciseY, 15, c.exercise}});
        if (c.problem == 15) ExpectOnScreen({{64, 99, 15, "　　　　　　　　　　　　　"}});
        const float frameBottom = c.problem == 15 ? 166 : 130;
        const float frameRight = shortForm ? 640 : 480;
        for (const DrawCall& call : calls) {
            EXPECT_LE(call.y1, frameBottom) << "the set-up drew below its frame";
            if (call.kind == DrawCall::Symbol && call.y1 > 54) {
                EXPECT_LE(call.x1 + 16, frameRight);
            }
        }
        // Only problem 11's set-up lays out the diagram grid.
        EXPECT_EQ(d.X_a[32], c.problem == 11 ? 704 : 0);

        EXPECT_EQ(d.KOTAE_SU, 1);
        EXPECT_EQ(d.TANI_s[0], J(c.problem % 2 ? " ② " : " ① "));
        EXPECT_EQ(d.SKAI_s, c.skai);
        EXPECT_EQ(d.TKAI1_s, c.tkai1);
        EXPECT_EQ(d.TKAI2_s, "");
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.KKAI_s[k], "");
        // Each answer is judged as typed, blanks left out.
        for (const char* typed : c.right) {
            EXPECT_TRUE(Judged(typed)) << typed;
            EXPECT_EQ(d.KKAI_s[1], WithoutBlanks(typed));
        }
        for (const char* typed : c.wrong) {
            EXPECT_FALSE(Judged(typed)) << typed;
            EXPECT_EQ(d.KKAI_s[1], WithoutBlanks(typed));
        }

        calls.clear();
        d.ShowStage1();
        d.ShowStage2();
        d.ShowStage3();
        ExpectOnScreen(c.stages);
        ExpectBoxes(c.boxes);
        // The diagram's rows: 3+3+2+1, 4+4+4+2+1, 3+3+3, 4, 3+2+1 and 4+4+2+1 boxes.
        const int kBoxesOfProblem[] = {9, 15, 9, 4, 6, 11};
        int boxes = 0;
        for (const DrawCall& call : calls) boxes += call.kind == DrawCall::Line;
        EXPECT_EQ(boxes, kBoxesOfProblem[c.problem - 10]);
        // Between the header band and the answer line's band, on the canvas.
        for (const DrawCall& call : calls) {
            EXPECT_GE(call.y1, 54);
            EXPECT_LE((call.kind == DrawCall::Symbol ? call.y1 + 16 : std::max(call.y1, call.y2)), 560);
            EXPECT_LE((call.kind == DrawCall::Symbol ? call.x1 + 16 : std::max(call.x1, call.x2)), 1280);
        }
    }

    // The accepted answers of the exercise the numbers make, and the exercise as the set-up
    // builds it, through the number, text and key step without drawing.
    ::testing::AssertionResult KeyOf(int problem, const std::vector<float>& values, const std::string& exercise,
                                     const std::string& skai, const std::string& tkai1) {
        d.FMAESU = 0;
        d.random.Inject(Draws(problem, 0, values));
        d.MakeSeveralTerms(problem);
        d.FillSeveralTermsKey(problem);
        const std::string shown = d.SeveralTermsExercise(problem);
        if (d.SKAI_s == skai && d.TKAI1_s == tkai1 && d.TKAI2_s == "" && shown == exercise)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "exercise " << ToUtf8(shown) << " keys " << d.SKAI_s << " "
                                             << d.TKAI1_s << " " << d.TKAI2_s << ", expected " << ToUtf8(exercise)
                                             << " keys " << skai << " " << tkai1;
    }
};

TEST_F(DorvikSeveralTermsTest, SetUpsJudgeAndExplainTheirSums) {
    for (const TermsCase& c : kCases) ExpectProblem(c);
}

// Every exercise each problem can draw: the accepted answers are the value, or the short form,
// worked out here in whole numbers; the exercise shown is made of the same numbers.
TEST_F(DorvikSeveralTermsTest, EveryThreeTermKeyIsExact) {
    int exercises = 0;
    for (int a = 1; a <= 15; ++a)
        for (int b = 1; b <= 15; ++b)
            for (int c = 1; c <= 15; ++c) {
                const std::string exercise = J("① ") + Bracketed(a) + "-" + Bracketed(-b) + "+" + Bracketed(-c);
                const std::vector<float> draws = {float(a), float(b), float(c), 1, 1, 1, 1};
                const int value = a + b - c;
                ASSERT_TRUE(KeyOf(10, draws, exercise, Signed(value), std::to_string(value)));
                const std::string shortForm = std::to_string(a) + "+" + std::to_string(b) + "-" + std::to_string(c);
                ASSERT_TRUE(KeyOf(12, draws, exercise, shortForm, ""));
                exercises += 2;
            }
    EXPECT_EQ(exercises, 2 * 15 * 15 * 15);
}

TEST_F(DorvikSeveralTermsTest, EveryFourTermKeyIsExact) {
    int exercises = 0;
    for (int a = 1; a <= 15; ++a)
        for (int b = 1; b <= 15; ++b)
            for (int c = 1; c <= 15; ++c)
                for (int e = 1; e <= 15; ++e) {
                    const std::string exercise =
                        J("② ") + Bracketed(a) + "-" + Bracketed(b) + "-" + Bracketed(-c) + "-" + Bracketed(e);
                    const std::vector<float> draws = {1, 1, 1, float(a), float(b), float(c), float(e)};
                    const int value = a - b + c - e;
                    ASSERT_TRUE(KeyOf(11, draws, exercise, Signed(value), std::to_string(value)));
                    const std::string shortForm = std::to_string(a) + "-" + std::to_string(b) + "+" +
                                                  std::to_string(c) + "-" + std::to_string(e);
                    ASSERT_TRUE(KeyOf(13, draws, exercise, shortForm, ""));
                    exercises += 2;
                }
    EXPECT_EQ(exercises, 2 * 15 * 15 * 15 * 15);
}

// The short sums: a positive value is right with or without "+", zero and negative ones only
// as they are.
TEST_F(DorvikSeveralTermsTest, EveryShortSumKeyIsExact) {
    const auto withPlus = [](int value) { return value > 0 ? "+" + std::to_string(value) : std::string(); };
    int exercises = 0;
    for (int a = 5; a <= 24; ++a)
        for (int b = 1; b <= 15; ++b)
            for (int c = 7; c <= 31; ++c) {
                const int value = a - b - c;
                const std::string exercise = J("① ") + std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
                ASSERT_TRUE(KeyOf(14, {float(a), float(b), float(c), 3, 1, 7, 5}, exercise, std::to_string(value),
                                  withPlus(value)));
                ++exercises;
            }
    for (int a = 3; a <= 22; ++a)
        for (int b = 1; b <= 15; ++b)
            for (int c = 7; c <= 26; ++c)
                for (int e = 5; e <= 19; ++e) {
                    const int value = a - b - c + e;
                    const std::string exercise = J("② ") + std::to_string(a) + "-" + std::to_string(b) + "-" +
                                                 std::to_string(c) + "+" + std::to_string(e);
                    ASSERT_TRUE(KeyOf(15, {5, 1, 7, float(a), float(b), float(c), float(e)}, exercise,
                                      std::to_string(value), withPlus(value)));
                    ++exercises;
                }
    EXPECT_EQ(exercises, 20 * 15 * 25 + 20 * 15 * 20 * 15);
}

// After a wrong first answer only stage 1's items show; after wrong, wrong, right all three, each
// attempt judged once.
TEST_F(DorvikSeveralTermsTest, StagesFollowTheAttempts) {
    struct Case {
        int problem;
        std::vector<ScreenText> stage[3];  // an item of each stage
    };
    const std::vector<Case> cases = {
        {10, {{{352, 225, 11, kAsAdditions}, {752, 97, 13, "－"}, {712, 97, 13, "＋７"}},
              {{352, 252, 11, kGroupSums}, {688, 137, 13, "＝"}, {712, 137, 13, "＋７"}},
              {{48, 297, 13, "＝＋５"}, {688, 217, 13, "＝"}, {712, 217, 13, "＋５"}}}},
        {11, {{{320, 369, 11, kAsAdditions}, {688, 353, 13, "＝"}, {712, 313, 13, "＋７"}},
              {{320, 423, 11, kGather}, {688, 393, 11, "＝"}},
              {{48, 531, 13, "＝－７"}, {688, 473, 13, "＝"}, {712, 473, 13, "－７"}}}},
        {12, {{{352, 225, 11, kAsAdditions}, {752, 97, 13, "－"}},
              {{352, 261, 11, kLeaveOut}, {688, 137, 13, "＝"}},
              {{48, 288, 13, "＝５＋３－７"}, {688, 177, 13, "＝"}, {720, 177, 13, "５"}}}},
        {13, {{{320, 243, 11, kAsAdditions}, {752, 313, 13, "－"}},
              {{304, 315, 11, kLeaveOut}},
              {{48, 396, 13, "＝１２－３＋７－１５"}}}},
        {14, {{{320, 216, 11, kGroupSums}, {712, 97, 13, "１２"}},
              {{48, 243, 15, "＝１２－２５"}, {688, 137, 13, "＝"}},
              {{48, 270, 13, "＝－１３"}, {688, 177, 13, "＝"}, {704, 177, 13, "－１３"}}}},
        {15, {{{320, 369, 11, kGather}, {688, 353, 13, "＝"}},
              {{320, 396, 11, kGroupSums}},
              {{48, 423, 13, "＝－６"}, {688, 433, 13, "＝"}, {712, 433, 13, "－６"}}}},
    };
    const auto blank = [](ScreenText t) {
        const int cells = static_cast<int>(KLEN(J(t.text.c_str())));
        t.text.clear();
        for (int i = 0; i < cells; ++i) t.text += "　";
        return t;
    };
    std::vector<float> verdicts;
    d.onVerdict = [&] { verdicts.push_back(d.FF); };
    for (const Case& c : cases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem));
        const TermsCase* example = nullptr;
        for (const TermsCase& t : kCases)
            if (t.problem == c.problem && !example) example = &t;
        const std::vector<std::string> scripts = {"mk{Enter}", "mk{Enter}{Space}1{Enter}",
                                                  std::string("mk{Enter}{Space}1{Enter}{Space}") + example->skai + "{Enter}"};
        for (size_t attempts = 1; attempts <= scripts.size(); ++attempts) {
            d.random.Inject(Draws(c.problem, 0, example->draws));
            d.FMAESU = 0;
            (d.*d.ProblemStartTable[c.problem])();
            calls.clear();
            verdicts.clear();
            host.SetScript(scripts[attempts - 1]);
            // A wrong answer waits for Space when the keys have run out; a right one ends the problem.
            if (attempts < 3) {
                EXPECT_THROW(d.AnswerDriver(), KeysExhausted);
            } else {
                EXPECT_EQ(d.AnswerDriver().where, Drill::Place::AgainOrNextMenu);
            }
            std::vector<float> expected(attempts, 1);
            if (attempts == 3) expected.back() = 2;
            EXPECT_EQ(verdicts, expected);
            for (size_t s = 0; s < 3; ++s)
                for (const ScreenText& item : c.stage[s]) ExpectOnScreen({s < attempts ? item : blank(item)});
        }
    }
}

// With the widest numbers of each problem no two glyphs of the explanation share a pixel (the
// hints of problems 10 and 12 clear the ")" that ends the line above them), and every glyph
// stands either inside its own box or clear of all boxes.
TEST_F(DorvikSeveralTermsTest, WidestNumbersLeaveEveryGlyphClear) {
    const std::vector<std::pair<int, std::vector<float>>> widest = {
        {10, {15, 15, 15, 1, 1, 1, 1}}, {11, {1, 1, 1, 15, 15, 15, 15}}, {12, {15, 15, 15, 1, 1, 1, 1}},
        {13, {1, 1, 1, 15, 15, 15, 15}}, {14, {24, 15, 31, 3, 1, 7, 5}}, {15, {5, 1, 7, 22, 15, 26, 19}},
    };
    for (const auto& [problem, draws] : widest) {
        SCOPED_TRACE("problem " + std::to_string(problem));
        d.random.Inject(Draws(problem, 0, draws));
        d.FMAESU = 0;
        (d.*d.ProblemStartTable[problem])();
        calls.clear();
        d.ShowStage1();
        d.ShowStage2();
        d.ShowStage3();
        std::vector<DrawCall> glyphs, boxes;
        for (const DrawCall& c : calls) {
            if (c.kind == DrawCall::Symbol && !c.text.empty()) glyphs.push_back(c);
            if (c.kind == DrawCall::Line) boxes.push_back(c);
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const DrawCall& g = glyphs[i];
            for (size_t j = i + 1; j < glyphs.size(); ++j)
                EXPECT_FALSE(std::fabs(g.x1 - glyphs[j].x1) < 16 && std::fabs(g.y1 - glyphs[j].y1) < 16)
                    << ToUtf8(g.text) << " at (" << g.x1 << ", " << g.y1 << ") and " << ToUtf8(glyphs[j].text) << " at ("
                    << glyphs[j].x1 << ", " << glyphs[j].y1 << ")";
            for (const DrawCall& b : boxes) {
                const bool inside = g.x1 >= b.x1 && g.x1 + 16 <= b.x2 && g.y1 >= b.y1 && g.y1 + 16 <= b.y2;
                // An operator cell begins on the right edge of the box before it.
                const bool clear = g.x1 + 16 <= b.x1 || g.x1 >= b.x2 || g.y1 + 16 <= b.y1 || g.y1 >= b.y2;
                EXPECT_TRUE(inside || clear) << ToUtf8(g.text) << " at (" << g.x1 << ", " << g.y1 << ") cuts the box at ("
                                             << b.x1 << ", " << b.y1 << ")";
            }
        }
    }
}
