// The flow of a run: main menu, start number, view mode, the driver's attempts and stages, the
// after-problem menus, the flushes, and the trampoline's bounded depth.
#include "tests/shell/ShellFixture.h"

using namespace platform;
using Log = std::vector<std::string>;
using Where = Drill::Place::Where;

// ---- Main menu ---------------------------------------------------------------------------------

TEST_F(ShellTest, MainMenuActsOnlyOnOneTwoAndThree) {
    struct Case {
        std::string script;
        Drill::RunEnd end;
        Where place;
    };
    const Case cases[] = {
        {"3", Drill::RunEnd::Quit, Drill::Place::Exit},
        {"x{Enter}{Space}04{F1}3", Drill::RunEnd::Quit, Drill::Place::Exit},
        {"x", Drill::RunEnd::KeysExhausted, Drill::Place::MainMenu},
        {"1", Drill::RunEnd::KeysExhausted, Drill::Place::PracticeStart},
        {"2", Drill::RunEnd::KeysExhausted, Drill::Place::AnswerDriver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script), c.end);
        EXPECT_EQ(program.place.where, c.place);
    }
}

TEST_F(ShellTest, KeysWaitingAtStartUpNeverReachTheMainMenu) {
    program.keys.Push('3');
    EXPECT_EQ(Run(""), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(program.place.where, Drill::Place::MainMenu);
}

// ---- Start number ------------------------------------------------------------------------------

TEST_F(ShellTest, StartNumbersOutsideTheProblemsAreAskedForAgain) {
    struct Case {
        std::string entries;
        int prompts;
        std::string problem;
    };
    const Case cases[] = {
        {"2{Enter}", 1, "set-up 2"},
        {"3{Enter}", 1, "set-up 3"},  // the last problem itself
        {"0{Enter}4{Enter}-1{Enter}x{Enter}{Enter}1{Enter}", 6, "set-up 1"},
        {"2.5{Enter}", 1, "set-up 2"},
        {"9{BS}3{Enter}", 1, "set-up 3"},
        {"{Left}{Del}{Esc}{Down}2{Enter}", 1, "set-up 2"},  // control keys do nothing in the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        program.log.clear();
        calls.clear();
        Run("1" + c.entries);
        EXPECT_EQ(CountSymbol("何番から始めますか　番号を入力し、Enter キーを押してください。", 288, 270), c.prompts);
        ASSERT_FALSE(program.log.empty());
        EXPECT_EQ(program.log.front(), c.problem);
        EXPECT_EQ(program.place.where, Drill::Place::AnswerDriver);
    }
}

TEST_F(ShellTest, StartNumberFieldStepsByTheDrawnWidthAndStopsAtItsEnd) {
    Run("112");
    std::vector<float> xs;
    for (const auto& c : calls)
        if (c.kind == DrawCall::Symbol && c.y1 == 306 && c.colour == 13) xs.push_back(c.x1);
    EXPECT_EQ(xs, (std::vector<float>{320, 336}));

    Run("1" + std::string(30, '7'));
    EXPECT_GT(CountPixels(13, 320, 306, 688, 322), 0);
    EXPECT_EQ(CountPixels(13, 689, 296, 1279, 326), 0) << "keys drawn past the field's end";
    calls.clear();
    Run("1" + std::string(30, '7') + "{Enter}");
    int keysDrawn = 0;
    for (const auto& c : calls) keysDrawn += c.kind == DrawCall::Symbol && c.y1 == 306 && c.colour == 13;
    EXPECT_EQ(keysDrawn, 23);

    // A decimal point takes no room: the field holds as many characters as half cells fit.
    calls.clear();
    program.log.clear();
    Run("1" + std::string(100, '.') + "{BS}2{Enter}");
    keysDrawn = 0;
    for (const auto& c : calls) keysDrawn += c.kind == DrawCall::Symbol && c.y1 == 306 && c.colour == 13;
    EXPECT_EQ(keysDrawn, 46 + 1);
    ASSERT_FALSE(program.log.empty());
    EXPECT_EQ(program.log.front(), "set-up 2");
}

TEST_F(ShellTest, StartNumberFieldIsClearedWhenItOpensAgain) {
    Run("199{Enter}");
    EXPECT_EQ(CountPixels(13, 208, 296, 688, 326), 0);
    EXPECT_GT(CountPixels(15, 320, 306, 336, 322), 0) << "the cursor dot of the new entry";
}

// The cursor dots of the start-number field and the answer line blink on timed waits: shown for
// one, hidden for the next, while the waits pass without a key.
TEST_F(ShellTest, CursorDotsBlinkOnTimedWaits) {
    std::vector<std::pair<int, Canvas>> waits;  // the timeout and the screen at each wait
    host.onWait = [&](const Canvas& canvas) { waits.emplace_back(host.waitMs, canvas); };
    Run("1{Wait}{Wait}{Wait}1{Enter}{Wait}{Wait}7");
    struct Expected {
        int timeoutMs;
        int x, y;    // the centre of the dot
        int colour;  // there
    };
    const int blink = kCursorBlinkMs;
    const Expected expected[] = {
        {kIdlePollMs, 328, 314, 0},  // the main menu
        {blink, 328, 314, 15}, {blink, 328, 314, 0}, {blink, 328, 314, 15},
        {blink, 328, 314, 0},   // "1" comes while the dot is hidden
        {blink, 344, 314, 15},  // Enter
        {blink, 504, 584, 15}, {blink, 504, 584, 0},
        {blink, 504, 584, 15},  // "7" comes while the dot is shown
        {blink, 520, 584, 15},
    };
    ASSERT_EQ(waits.size(), std::size(expected));
    for (size_t i = 0; i < waits.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(waits[i].first, e.timeoutMs) << "wait " << i;
        EXPECT_EQ(waits[i].second.At(e.x, e.y), e.colour) << "wait " << i;
    }
}

TEST_F(ShellTest, PracticeStartDrawsTheHeaderAndSeedsOnce) {
    Run(PracticeFrom(1));
    EXPECT_EQ(clockReadings, 6) << "three readings at start-up, three at the practice start";
    EXPECT_EQ(CountSymbol("Fake", 0, 9), 1);
    EXPECT_EQ(program.canvas.At(700, 41), 4) << "the key help band";
    EXPECT_EQ(program.JALKAI, 1);
    EXPECT_EQ(program.JALNA, 3);
}

// ---- View mode ---------------------------------------------------------------------------------

TEST_F(ShellTest, ViewModeShowsEveryProblemAndReturnsToTheMainMenu) {
    EXPECT_EQ(Run("2{Enter}x{Space}{Enter}{Enter}2"), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(program.log, (Log{"set-up 1", "set-up 2", "set-up 3", "set-up 1"}));
    EXPECT_EQ(program.place.where, Drill::Place::AnswerDriver);
    EXPECT_EQ(program.MIRU, 1) << "a later view mode starts again at problem 1";
    EXPECT_EQ(program.JALKAI, 0);
    EXPECT_EQ(program.SFU[1] + program.SFU[2] + program.SFU[3], 0);
    EXPECT_EQ(CountSymbol("Enterキーを押す", 480, 576), 4);
    EXPECT_EQ(CountSymbol("Fake", 16, 9), 4);

    Run("2{Enter}{Enter}{Enter}");
    EXPECT_EQ(program.place.where, Drill::Place::MainMenu);
    EXPECT_EQ(program.FMIRU, 0);
}

TEST_F(ShellTest, ViewModeDropsAnEnterTypedWhileTheProblemIsDrawn) {
    program.typeAheadInSetUp = "\r";
    Run("2{Enter}");
    EXPECT_EQ(program.log, (Log{"set-up 1", "set-up 2"}));
}

// ---- Answer driver -----------------------------------------------------------------------------

TEST_F(ShellTest, StagesFollowTheAttemptsAndVerdicts) {
    struct Case {
        std::string answers;
        Log log;
        int spaceWaits;
    };
    const Case cases[] = {
        {"7{Enter}", {"right", "stage 1", "stage 2", "stage 3"}, 0},
        {"5{Enter}{Space}7{Enter}", {"wrong", "stage 1", "right", "stage 2", "stage 3"}, 1},
        {"5{Enter}x{Enter}{Space}7{Enter}", {"wrong", "stage 1", "right", "stage 2", "stage 3"}, 1},
        {"5{Enter}{Space}5{Enter}{Space}7{Enter}", {"wrong", "stage 1", "wrong", "stage 2", "right", "stage 3"}, 2},
        {"5{Enter}{Space}5{Enter}{Space}5{Enter}", {"wrong", "stage 1", "wrong", "stage 2", "wrong", "stage 3"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        program.log.clear();
        calls.clear();
        Run(PracticeFrom(1) + c.answers);
        Log expected = {"set-up 1"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(program.log, expected);
        EXPECT_EQ(CountSymbol("スペース　キーを押す", 568, 630), c.spaceWaits);
        EXPECT_EQ(program.place.where, Drill::Place::AgainOrNextMenu);
        EXPECT_EQ(program.SFU[1], 1);
        EXPECT_EQ(program.JAKAI3, 1);
        // The big marks at the answer: a circle for each right answer, a cross for each wrong one.
        int circles = 0, crosses = 0;
        for (const auto& call : calls) {
            if (call.kind == DrawCall::Circle && call.x1 == 504 && call.y1 == 584 && call.x2 == 22 && call.colour == 5) ++circles;
            if (call.kind == DrawCall::Line && call.x1 == 488 && call.y1 == 566 && call.x2 == 520 && call.y2 == 602) ++crosses;
        }
        EXPECT_EQ(circles, static_cast<int>(std::count(c.log.begin(), c.log.end(), "right")));
        EXPECT_EQ(crosses, static_cast<int>(std::count(c.log.begin(), c.log.end(), "wrong")));
        EXPECT_EQ(CountPixels(0, 568, 621, 736, 648), (736 - 568 + 1) * (648 - 621 + 1)) << "the Space box is erased";
    }
}

TEST_F(ShellTest, ASpaceTypedAheadEndsTheWaitAndTheKeysAfterItAreDropped) {
    program.typeAheadInStage[1] = " 9";
    Run(PracticeFrom(1) + "5{Enter}7{Enter}");
    EXPECT_EQ(program.log, (Log{"set-up 1", "wrong", "stage 1", "right", "stage 2", "stage 3"}));
    EXPECT_EQ(program.KKAI_s[1], "7");
}

// ---- After-problem menus -----------------------------------------------------------------------

TEST_F(ShellTest, AgainOrNextMenu) {
    Run(PracticeFrom(1) + "7{Enter}" + "3{Enter}{Space}1" + "7{Enter}" + "2");
    EXPECT_EQ(program.log, (Log{"set-up 1", "right", "stage 1", "stage 2", "stage 3",  // first showing
                                "set-up 1", "right", "stage 1", "stage 2", "stage 3",  // "1": again
                                "set-up 2"}));                                         // "2": next
    EXPECT_EQ(CountSymbol("☆もう１度練習する…１    ☆次に進む…２", 16, 656), 2);
}

TEST_F(ShellTest, AMenuTakesAKeyTypedWhileTheStagesWereDrawn) {
    program.typeAheadInStage[3] = "2";
    Run(PracticeFrom(1) + "7{Enter}");
    EXPECT_EQ(program.log.back(), "set-up 2");
}

TEST_F(ShellTest, LastProblemMenu) {
    const std::string lastProblem = PracticeFrom(3) + "7{Enter}";
    Run(lastProblem + "x{Enter}1");
    EXPECT_EQ(program.log.back(), "set-up 3") << "1: the last problem again";
    EXPECT_EQ(CountSymbol("☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３", 16, 656), 1);

    program.log.clear();
    calls.clear();
    clockReadings = 0;
    float runs = program.JALKAI;
    Run(lastProblem + "2");
    EXPECT_EQ(program.log.back(), "set-up 1") << "2: a new run from problem 1";
    EXPECT_EQ(program.JALKAI, runs + 2);
    EXPECT_EQ(program.SFU[3], 0);
    EXPECT_EQ(clockReadings, 6) << "no new seed for the new run";
    EXPECT_EQ(CountSymbol("Fake", 0, 9), 1) << "the header stays";

    Run(lastProblem + "3");
    EXPECT_EQ(program.place.where, Drill::Place::MainMenu) << "3: the main menu";
}

// ---- Flushes -----------------------------------------------------------------------------------

// Keys that wait in the window's event queue when the program flushes.
class PendingKeysHost : public HeadlessHost {
public:
    void Pump(KeyQueue& keys) override { keys.Push('9'); }
};

TEST(FlushKeysTest, DropsTypedAndPendingKeys) {
    PendingKeysHost host;
    FakeProgram program(host, 3);
    program.keys.Push('1');
    program.I_s = "1";
    program.FlushKeys();
    EXPECT_TRUE(program.keys.Empty());
    EXPECT_EQ(program.I_s, "");
}

// Types a burst of keys right after a given scripted key, faster than the program reads them.
class BurstHost : public HeadlessHost {
public:
    BurstHost(const std::string& script, int after, std::string burst)
        : HeadlessHost(script), after_(after), burst_(std::move(burst)) {}
    void Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) override {
        HeadlessHost::Poll(keys, canvas, timeoutMs);
        if (delivered == after_)
            for (char key : burst_) keys.Push(static_cast<unsigned char>(key));
    }

private:
    int after_;
    std::string burst_;
};

TEST(FlushKeysTest, KeysTypedAfterTheStartNumberNeverReachTheAnswer) {
    BurstHost host(PracticeFrom(1) + "7{Enter}", 3, "99");
    FakeProgram program(host, 3);
    program.Run();
    EXPECT_EQ(program.KKAI_s[1], "7");
    EXPECT_EQ(program.FF, 2);
}

// ---- Error trap --------------------------------------------------------------------------------

TEST_F(ShellTest, ARuntimeErrorDeepInAStageEndsInTheErrorTrap) {
    program.faultyStage = 2;
    EXPECT_EQ(Run(PracticeFrom(1) + "5{Enter}{Space}5{Enter}xyz"), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(program.place.where, Drill::Place::ErrorHandler);
    EXPECT_EQ(program.log.back(), "stage 2");
    EXPECT_EQ(CountSymbol("エラーが発生しました。マウスで×をクリックして下さい。", 288, 432), 1);
    EXPECT_EQ(program.keys.Pop(), "x") << "the trap reads no key";
    int drawn = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) drawn += program.canvas.At(x, y) != 0;
    EXPECT_EQ(drawn, CountPixels(13, 288, 432, 720, 448)) << "nothing but the message is left";
}

TEST_F(ShellTest, EmptySlotsHoldEveryPositionAboveTheProblems) {
    // Positions above the program's problems are never dispatched to; entered anyway, a slot's
    // set-up leaves IM at its position and ends in the error trap.
    program.problems = 5;
    Run(PracticeFrom(4));
    EXPECT_EQ(program.place.where, Drill::Place::ErrorHandler);
    EXPECT_EQ(program.IM, 4);
    EXPECT_EQ(program.CCC1, 7);
    for (int n = 1; n <= Drill::kTablePositions; ++n) {
        program.IM = static_cast<float>(n);
        program.ShowStage1();  // the slots' stages draw nothing and return
    }
}

// ---- Depth -------------------------------------------------------------------------------------

TEST_F(ShellTest, StackDepthStaysTheSameOverTenThousandProblems) {
    std::string script = PracticeFrom(1);
    for (int n = 1; n < 10000; ++n) script += "7{Enter}1";
    Run(script);
    ASSERT_EQ(program.setUpFrames.size(), 10000u);
    EXPECT_EQ(std::count(program.setUpFrames.begin(), program.setUpFrames.end(), program.setUpFrames.front()), 10000);
    EXPECT_EQ(program.JAKAI3, 9) << "the completion count stops at 9";
}
