#pragma once
// A small program of fake problems for driving the shell headless: every problem asks for "7",
// and every set-up and stage writes a line into a log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/HeadlessHost.h"
#include "shell/Drill.h"

class FakeProgram : public Drill {
public:
    FakeProgram(platform::Host& host, int problems) : Drill(host), problems(problems) {
        AddProblem(1, {&FakeProgram::SetUp<1>, &FakeProgram::Stage1, &FakeProgram::Stage2, &FakeProgram::Stage3});
        AddProblem(2, {&FakeProgram::SetUp<2>, &FakeProgram::Stage1, &FakeProgram::Stage2, &FakeProgram::Stage3});
        AddProblem(3, {&FakeProgram::SetUp<3>, &FakeProgram::Stage1, &FakeProgram::Stage2, &FakeProgram::Stage3});
    }

    void SetProgramConstants() override {
        TITLE_s = platform::J("Fake");
        SAIGO = static_cast<float>(problems);
    }

    template <int n>
    Place SetUp() {
        BeginSetUp(n, 48, 63, 1232, 300);
        log.push_back("set-up " + std::to_string(n));
        setUpFrames.push_back(__builtin_frame_address(0));
        KOTAE_SU = 1;
        SKAI_s = "+7";
        TKAI1_s = "7";
        TKAI2_s = "";
        for (char key : typeAheadInSetUp) keys.Push(static_cast<unsigned char>(key));
        KAI = 0;
        return Place::AnswerDriver;
    }
    void Stage(int stage) {
        log.push_back("stage " + std::to_string(stage) + (NROOT != 0 || JYOU != 0 ? " with a root left open" : ""));
        for (char key : typeAheadInStage[stage]) keys.Push(static_cast<unsigned char>(key));
        if (stage == faultyStage) platform::DIV(1, 0);
    }
    void Stage1() { Stage(1); }
    void Stage2() { Stage(2); }
    void Stage3() { Stage(3); }

    int problems;
    std::vector<std::string> log;
    std::vector<void*> setUpFrames;
    std::string typeAheadInSetUp;  // keys "typed" while a set-up draws
    std::string typeAheadInStage[4];  // keys "typed" while stage 1, 2 or 3 draws
    int faultyStage = 0;           // a stage that divides by zero
};

// A fake program on a headless host with its drawing calls recorded and its verdicts logged.
class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(int problems = 3) : program(host, problems) {
        program.canvas.record = &calls;
        program.TimeOfDay = [this] {
            ++clockReadings;
            return std::string("10:20:30");
        };
        program.onVerdict = [this] {
            program.log.push_back(program.FF == 2 ? "right" : "wrong");
            // What a root typed at the end of an answer leaves behind.
            program.NROOT = 1;
            program.JYOU = 1;
        };
    }

    Drill::RunEnd Run(const std::string& script) {
        host.SetScript(script);
        return program.Run();
    }

    // The texts drawn straight to the canvas (not through the formula engine's cells), in UTF-8.
    int CountSymbol(const std::string& utf8, float x, float y) const {
        int count = 0;
        for (const auto& c : calls)
            if (c.kind == platform::DrawCall::Symbol && c.x1 == x && c.y1 == y && platform::ToUtf8(c.text) == utf8) ++count;
        return count;
    }

    // The number of pixels of a colour in a rectangle, ends included.
    int CountPixels(int colour, int x1, int y1, int x2, int y2) const {
        int count = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) count += program.canvas.At(x, y) == colour;
        return count;
    }

    platform::HeadlessHost host;
    FakeProgram program;
    std::vector<platform::DrawCall> calls;
    int clockReadings = 0;
};

// Keys to the first problem of a practice run that starts at problem n.
inline std::string PracticeFrom(int n) { return "1" + std::to_string(n) + "{Enter}"; }
