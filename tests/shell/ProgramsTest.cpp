// What the six programs share from the shell: constants, main menu, and tables whose positions
// above the program's problems hold the empty slots.
#include "programs/Programs.h"
#include "tests/shell/ShellFixture.h"

using namespace platform;

namespace {

struct ProgramCase {
    std::string name;
    std::string title;
    int problems;
};

const ProgramCase kPrograms[] = {
    {"ambrel", "Ambrel", 16},   {"bostrain", "Bostrain", 19}, {"cavellun", "Cavellun", 14},
    {"dorvik", "Dorvik", 15},   {"evrasse", "Evrasse", 17},   {"fennowy", "Fennowy", 16},
};

}  // namespace

TEST(ProgramsTest, MainMenuOfEachProgram) {
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.name);
        HeadlessHost host("");
        auto program = MakeProgram(c.name, host);
        std::vector<DrawCall> calls;
        program->canvas.record = &calls;
        EXPECT_EQ(program->Run(), Drill::RunEnd::KeysExhausted);
        EXPECT_EQ(program->place.where, Drill::Place::MainMenu);
        EXPECT_EQ(ToUtf8(program->TITLE_s), c.title);
        EXPECT_EQ(program->SAIGO, c.problems);
        EXPECT_EQ(program->KAIX, 480);
        EXPECT_EQ(program->KAIY, 576);

        bool titleBox = false, title = false;
        std::vector<std::string> countDigits, choiceDigits;
        for (const auto& call : calls) {
            if (call.kind == DrawCall::Line && call.shape == Shape::FilledBox && call.x1 == 240 && call.y1 == 72 &&
                call.x2 == 272 + 32 * c.title.size() && call.y2 == 142 && call.colour == 15 && call.fill == 10)
                titleBox = true;
            if (call.kind == DrawCall::Symbol && call.x1 == 256 && call.y1 == 90 && call.x2 == 2 && call.colour == 13 &&
                ToUtf8(call.text) == c.title)
                title = true;
            if (call.kind == DrawCall::Symbol && (call.x1 == 384 || call.x1 == 400) && (call.y1 == 216 || call.y1 == 270))
                countDigits.push_back(ToUtf8(call.text));
            if (call.kind == DrawCall::Symbol && call.x1 == 640 && call.y1 >= 216 && call.y1 <= 324 && call.colour == 15)
                choiceDigits.push_back(ToUtf8(call.text));
        }
        EXPECT_TRUE(titleBox);
        EXPECT_TRUE(title);
        const std::string fullWidth[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
        const std::string tens = fullWidth[c.problems / 10], ones = fullWidth[c.problems % 10];
        EXPECT_EQ(countDigits, (std::vector<std::string>{tens, ones, tens, ones}));
        EXPECT_EQ(choiceDigits, (std::vector<std::string>{"１", "２", "３"})) << "the choices stand in one column";
    }
}

TEST(ProgramsTest, PositionsAboveTheProblemsHoldEmptySlots) {
    const auto emptyStarts = Drill::EmptyProblemStartTable();
    const auto emptyStages = Drill::EmptyStageTable();
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.name);
        HeadlessHost host("");
        auto program = MakeProgram(c.name, host);
        for (int n = c.problems + 1; n <= Drill::kTablePositions; ++n) {
            EXPECT_TRUE(program->ProblemStartTable[n] == emptyStarts[n]) << n;
            EXPECT_TRUE(program->Stage1Table[n] == emptyStages[n] && program->Stage2Table[n] == emptyStages[n] &&
                        program->Stage3Table[n] == emptyStages[n])
                << n;
        }
    }
}

TEST(SeedRandomFromClockTest, SeedIsTheSumOfTheClocksFields) {
    struct Case {
        std::string clock;
        float seed;
    };
    const Case cases[] = {{"00:00:00", 0}, {"23:59:59", 141}, {"10:20:30", 60}, {"11:19:30", 60}, {"07:08:09", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        HeadlessHost host;
        FakeProgram program(host, 3);
        program.TimeOfDay = [&] { return c.clock; };
        program.SeedRandomFromClock();
        EXPECT_EQ(program.A, c.seed);
        Random expected;
        expected.RANDOMIZE(c.seed);
        EXPECT_EQ(program.RND(), expected.RND());
    }
}

TEST(FunctionKeyMapTest, EachFunctionKeyTypesItsMathsCharacter) {
    HeadlessHost host;
    FakeProgram program(host, 3);
    program.FunctionKeyMap();
    const std::string typed[13] = {"", "\\", "^", "!", "@", "[", "]", "&", "%", "'", "$", "?", "~"};
    for (int n = 1; n <= 12; ++n) {
        program.keys.PushFunctionKey(n);
        EXPECT_EQ(program.INKEY(), typed[n]) << "F" << n;
    }
}

// The drill state's arrays lie side by side in one object, where AddressSanitizer sees no index
// run past one of them into the next; the sanitizer build has the standard library check them.
TEST(DrillStateTest, AnIndexPastAnArrayStopsTheSanitizerBuild) {
#ifndef _GLIBCXX_ASSERTIONS
    GTEST_SKIP() << "only the sanitizer build checks every index";
#else
    HeadlessHost host("");
    FakeProgram program(host, 3);
    volatile size_t past = program.T.size();
    EXPECT_DEATH(program.T[past] = 1, "size");
#endif
}
