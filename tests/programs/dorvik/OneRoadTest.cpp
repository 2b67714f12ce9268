// The one road through the whole of Dorvik, headless: main menu, start number 1, problem 1
// answered right at once, its marks, stages and completion count, the menu, and problem 2.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

// The composited pixels of the rows y1 to y2 (ends included).
std::vector<uint8_t> Band(const Canvas& canvas, int y1, int y2) {
    std::vector<uint8_t> all;
    canvas.Composite(all);
    return {all.begin() + y1 * kCanvasWidth, all.begin() + (y2 + 1) * kCanvasWidth};
}

}  // namespace

class DorvikOneRoadTest : public DorvikTest {
protected:
    DorvikOneRoadTest() {
        d.TimeOfDay = [] { return std::string("10:20:30"); };
        d.onAnswerDriver = [this] { keysAtDriver.push_back({d.IM, d.SKAI_s, d.TKAI1_s, d.TKAI2_s}); };
        d.onVerdict = [this] { verdicts.push_back(d.FF); };
    }

    bool DrewSymbol(const std::string& utf8, float x, float y, int colour) const {
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Symbol && c.x1 == x && c.y1 == y && c.colour == colour && ToUtf8(c.text) == utf8)
                return true;
        return false;
    }

    struct Keys {
        float im;
        std::string skai, tkai1, tkai2;
    };
    std::vector<Keys> keysAtDriver;
    std::vector<float> verdicts;
};

TEST_F(DorvikOneRoadTest, ProblemOneRightAtOnceThenOnToProblemTwo) {
    d.random.Inject({U9(3), U9(4), U9(7), U9(3)});
    const std::string toTheMenu = "11{Enter}+7{Enter}";
    std::vector<uint8_t> headerAtMenu;
    std::vector<DrawCall> callsOfProblemOne;
    host.onWait = [&](const Canvas& canvas) {
        if (host.delivered == 6) {
            headerAtMenu = Band(canvas, 0, 53);
            callsOfProblemOne = calls;
        }
    };
    host.SetScript(toTheMenu + "2");
    EXPECT_EQ(d.Run(), Drill::RunEnd::KeysExhausted);

    ASSERT_EQ(keysAtDriver.size(), 2u);
    EXPECT_EQ(keysAtDriver[0].im, 1);
    EXPECT_EQ(keysAtDriver[0].skai, "+7");
    EXPECT_EQ(keysAtDriver[0].tkai1, "7");
    EXPECT_EQ(keysAtDriver[0].tkai2, "");
    EXPECT_EQ(verdicts, std::vector<float>{2});

    // Problem 1 as the menu found it: the marks, all three stages, the count and the menu line.
    std::vector<DrawCall> all = calls;
    calls = callsOfProblemOne;
    ExpectOnScreen({
        {64, 72, 15, "次の計算をしなさい。"},
        {64, 99, 15, "①　（＋３）＋（＋４）"},
        {368, 144, 11, "同符号の和…絶対値の和に、２数と同じ符号"},
        {368, 171, 11, "異符号の和…絶対値の差に、絶対値の大きい方の符号"},
        {64, 198, 15, "　（＋３）＋（＋４）"},
        {64, 234, 15, "＝＋（３＋４）"},
        {208, 234, 13, "同符号だから　＋"},
        {400, 234, 13, "絶対値は　７"},
        {64, 270, 15, "＝"},
        {80, 270, 13, "＋７"},
    });
    bool circleAtAnswer = false;
    for (const DrawCall& c : calls) circleAtAnswer |= c.kind == DrawCall::Circle && c.x1 == 504 && c.y1 == 584 && c.colour == 5;
    EXPECT_TRUE(circleAtAnswer);
    const float cellX = 8 * d.JALX, markY = d.YJ1 + 18;
    EXPECT_TRUE(DrewSymbol("○", cellX, markY, 11)) << "no circle in progress cell 1";
    EXPECT_TRUE(DrewSymbol("1", cellX + 4, markY + 20, 11)) << "no completion count under cell 1";
    EXPECT_TRUE(DrewSymbol("☆もう１度練習する…１    ☆次に進む…２", 16, 656, 15));

    // Key "2": problem 2 is set up; the header band stays as it was, the work area holds only
    // problem 2's frame and its answer line.
    calls = all;
    EXPECT_EQ(keysAtDriver[1].im, 2);
    EXPECT_EQ(keysAtDriver[1].skai, "+4");
    EXPECT_EQ(Band(d.canvas, 0, 53), headerAtMenu);
    ExpectOnScreen({{64, 99, 15, "①　（＋７）＋（－３）"}});
    int leftOver = 0;
    for (int y = 54; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const bool frame = x <= 400 && y <= 131;
            const bool answerLine = x >= 380 && y >= 560 && y <= 610;
            if (!frame && !answerLine && d.canvas.At(x, y) != 0) ++leftOver;
        }
    EXPECT_EQ(leftOver, 0) << "pixels of problem 1 left in the work area";
}

// A practice run from problem 4, answered right (problem 5 after one wrong try), goes through
// problem 9's sheet and grade to its menu without the error trap.
TEST_F(DorvikOneRoadTest, PracticeFromProblemFourReachesProblemNinesMenu) {
    const auto u15 = [](float v) { return (v - 1.5f) / 15; };
    d.random.Inject({U9(3), U9(5), U9(2), U9(7), U9(3), U9(5), U9(4), U9(6), U9(2), U9(6),
                     u15(5), u15(3), u15(7), 0.25f});
    host.SetScript(
        "14{Enter}"
        "-8{Enter}2"
        "(-5){Enter} -5{Enter}2"
        "8{Enter}2"
        "-10{Enter}2"
        "+4{Enter}2"
        "x1{Enter}");
    EXPECT_EQ(d.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(d.place.where, Drill::Place::AgainOrNextMenu);
    EXPECT_EQ(d.IM, 9);
    EXPECT_EQ(verdicts, (std::vector<float>{2, 1, 2, 2, 2, 2, 2}));
    std::vector<float> problems;
    for (const Keys& k : keysAtDriver) problems.push_back(k.im);
    EXPECT_EQ(problems, (std::vector<float>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(keysAtDriver.back().skai, "1");

    const float markY = d.YJ1 + 18;
    for (int im = 4; im <= 9; ++im)
        EXPECT_TRUE(DrewSymbol(im == 5 ? "×" : "○", 8 * (d.JALX + 2 * (im - 1)), markY, 11)) << "progress cell " << im;
    EXPECT_TRUE(DrewSymbol("☆もう１度練習する…１    ☆次に進む…２", 16, 656, 15));
}

// Dorvik complete: view mode sets up all fifteen problems in turn (problem 9's sheet waits for a
// key first) and then goes back to the main menu.
TEST_F(DorvikOneRoadTest, ViewModeShowsAllFifteenProblems) {
    std::string keys = "2";
    for (int problem = 1; problem <= 15; ++problem) keys += problem == 9 ? "x{Enter}" : "{Enter}";
    host.SetScript(keys);
    EXPECT_EQ(d.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(d.place.where, Drill::Place::MainMenu);
    std::vector<float> problems;
    for (const Keys& k : keysAtDriver) problems.push_back(k.im);
    EXPECT_EQ(problems, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(verdicts.empty());
}

// A practice run from problem 1 with every answer right at once, whatever the clock's numbers:
// fifteen cells marked, and after the last problem its own menu.
TEST_F(DorvikOneRoadTest, PracticeRunAnsweredRightEndsAtTheLastProblemsMenu) {
    d.onAnswerDriver = [this] {
        keysAtDriver.push_back({d.IM, d.SKAI_s, d.TKAI1_s, d.TKAI2_s});
        // The accepted answer, then on to the next problem; problem 9's sheet waits for a key.
        host.SetScript(d.SKAI_s + "{Enter}" + (d.IM < 15 ? "2" : "") + (d.IM == 8 ? "x" : ""));
    };
    host.SetScript("11{Enter}");
    EXPECT_EQ(d.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(d.place.where, Drill::Place::LastProblemMenu);
    EXPECT_EQ(d.IM, 15);
    EXPECT_EQ(verdicts, std::vector<float>(15, 2));
    ASSERT_EQ(keysAtDriver.size(), 15u);
    for (int im = 1; im <= 15; ++im) {
        EXPECT_EQ(keysAtDriver[im - 1].im, im);
        EXPECT_TRUE(DrewSymbol("○", 8 * (d.JALX + 2 * (im - 1)), d.YJ1 + 18, 11)) << "progress cell " << im;
    }
    EXPECT_TRUE(DrewSymbol("☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３", 16, 656, 15));
}
