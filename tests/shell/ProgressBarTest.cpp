// The progress bar's cells, first-attempt marks, completion counts and run counter.
#include "programs/Programs.h"
#include "tests/shell/ShellFixture.h"

using namespace platform;

namespace {

// The text-layer prints of the run counter, in order.
std::vector<std::string> CounterPrints(const std::vector<DrawCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.kind == DrawCall::Print && c.y1 == 0 && !c.text.empty() && c.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(std::to_string(static_cast<int>(c.x1)) + ":" + c.text);
    return out;
}

}  // namespace

TEST_F(ShellTest, MarksAndCountsOfARun) {
    // Problem 1 right at once, problem 2 wrong then right, problem 3 three times wrong.
    Run(PracticeFrom(1) + "7{Enter}" + "2" + "5{Enter}{Space}7{Enter}" + "2" + "5{Enter}{Space}5{Enter}{Space}5{Enter}");
    EXPECT_EQ(program.place.where, Drill::Place::LastProblemMenu);
    EXPECT_EQ(CountSymbol("○", 240, 18), 1);
    EXPECT_EQ(CountSymbol("×", 256, 18), 1);
    EXPECT_EQ(CountSymbol("×", 272, 18), 1);
    EXPECT_EQ(CountSymbol("1", 244, 38), 1);
    EXPECT_EQ(CountSymbol("1", 260, 38), 1);
    EXPECT_EQ(CountSymbol("1", 276, 38), 1);
    EXPECT_EQ(CounterPrints(calls), (std::vector<std::string>{"27: 1"}));
}

TEST_F(ShellTest, ARepeatedProblemKeepsItsMarkAndCountsUp) {
    Run(PracticeFrom(3) + "5{Enter}{Space}7{Enter}" + "1" + "7{Enter}");
    EXPECT_EQ(CountSymbol("×", 272, 18), 1);
    EXPECT_EQ(CountSymbol("○", 272, 18), 0) << "only the first attempt of the run marks the cell";
    EXPECT_EQ(CountSymbol("2", 276, 38), 1);
    // The digit's cell shows the 2 alone: the 1 under it was erased.
    Canvas alone;
    alone.Symbol(276, 38, 1, 1, 11, "2");
    for (int y = 38; y < 54; ++y)
        for (int x = 276; x < 284; ++x) ASSERT_EQ(program.canvas.At(x, y), alone.At(x, y)) << x << "," << y;
}

TEST_F(ShellTest, ANewRunFromTheLastProblemsMenuStartsWithAnEmptyBar) {
    Run(PracticeFrom(1) + "7{Enter}2" + "7{Enter}2" + "7{Enter}" + "2" + "5{Enter}");
    EXPECT_EQ(program.JALKAI, 2);
    EXPECT_EQ(CounterPrints(calls), (std::vector<std::string>{"27: 1", "27: 2"}));
    EXPECT_EQ(CountSymbol("×", 240, 18), 1) << "problem 1 is marked anew";
    // Nothing of the old marks and counts is left: cells 2 and 3 hold only their frame.
    EXPECT_EQ(CountPixels(11, 257, 19, 287, 31), 0);
    EXPECT_EQ(CountPixels(11, 220, 33, 300, 53), 0);
}

TEST_F(ShellTest, RunCounterShowsAHundredRunsInFull) {
    program.JALKAI = 99;
    Run(PracticeFrom(1));
    EXPECT_EQ(CounterPrints(calls), (std::vector<std::string>{"26:100"}));
}

TEST(ProgressBarLayoutTest, CellsAndNumbersOfEachProgram) {
    struct Case {
        std::string program;
        float right;  // right edge of the bar
    };
    const Case cases[] = {{"ambrel", 496}, {"bostrain", 544}, {"cavellun", 464},
                          {"dorvik", 480}, {"evrasse", 512},  {"fennowy", 496}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        HeadlessHost host(PracticeFrom(1));
        auto program = MakeProgram(c.program, host);
        std::vector<DrawCall> calls;
        program->canvas.record = &calls;
        program->Run();
        std::vector<std::pair<float, std::string>> numbers;
        int frames = 0, dividers = 0;
        for (const auto& call : calls) {
            if (call.kind == DrawCall::Symbol && call.y1 == 0 && call.colour == 11) numbers.push_back({call.x1, call.text});
            if (call.kind == DrawCall::Line && call.shape == Shape::Box && call.x1 == 240 && call.y1 == 0 &&
                call.x2 == c.right && call.y2 == 32)
                ++frames;
            if (call.kind == DrawCall::Line && call.shape == Shape::Line && call.y1 == 0 && call.y2 == 32) ++dividers;
        }
        EXPECT_EQ(frames, 1);
        const int cells = static_cast<int>(program->SAIGO);
        EXPECT_EQ(dividers, cells - 1);
        ASSERT_EQ(numbers.size(), static_cast<size_t>(cells));
        EXPECT_EQ(numbers[0], (std::pair<float, std::string>{244, "1"}));
        EXPECT_EQ(numbers[1], (std::pair<float, std::string>{252, " 2"}));
        EXPECT_EQ(numbers[8], (std::pair<float, std::string>{364, " 9"}));
        EXPECT_EQ(numbers[9], (std::pair<float, std::string>{375, " 10"}));
        EXPECT_EQ(numbers[cells - 1].first, 240 + 16 * (cells - 1) - 9);
    }
}
