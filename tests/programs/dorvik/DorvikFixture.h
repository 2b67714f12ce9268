#pragma once
// Dorvik on a headless host with its drawing calls recorded, and the ways its tests read them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "programs/dorvik/Dorvik.h"

// The u that makes INT(u * 9 + 1) give the whole number v from 1 to 9.
inline float U9(float v) { return (v - 0.5f) / 9; }

// One text as the learner sees it: its first cell, its colour and its characters in UTF-8.
struct ScreenText {
    float x, y;
    int colour;
    std::string text;
};

// One exercise of a problem that asks for one signed number (problems 1 to 8).
struct ProblemCase {
    int problem;
    std::vector<float> draws;        // the whole numbers drawn, in order
    float fmaesu;                    // FMAESU before the set-up
    float a;                         // FMAESU after it: the guarded first number it settled on
    const char* exercise;            // the row at (64, 99)
    std::vector<const char*> right, wrong;
    std::vector<ScreenText> stages;  // the rows the three stages add
};

class DorvikTest : public ::testing::Test {
protected:
    DorvikTest() {
        d.canvas.record = &calls;
        d.KAIX = 480;
        d.KAIY = 576;
    }

    // The cells from (x, y) onwards, one per character of the expected text: the glyph drawn in
    // that cell in the colour, "　" for an empty cell, "?" for a glyph in another colour.
    std::string CellsAt(const ScreenText& expected) const {
        std::string cells;
        const int count = static_cast<int>(platform::KLEN(platform::J(expected.text.c_str())));
        for (int i = 0; i < count; ++i) {
            std::string cell = "　";
            for (const platform::DrawCall& c : calls) {
                if (c.kind != platform::DrawCall::Symbol || c.text.empty()) continue;
                if (std::fabs(c.y1 - expected.y) > 0.01f || std::fabs(c.x1 - (expected.x + 16 * i)) > 0.01f) continue;
                cell = c.colour == expected.colour ? platform::ToUtf8(c.text) : "?";
            }
            cells += cell;
        }
        return cells;
    }

    void ExpectOnScreen(const std::vector<ScreenText>& texts) const {
        for (const ScreenText& t : texts)
            EXPECT_EQ(CellsAt(t), t.text) << "at (" << t.x << ", " << t.y << ") colour " << t.colour;
    }

    // Types the answer on the answer line and returns the verdict.
    bool Judged(const std::string& typed) {
        host.SetScript(typed + "{Enter}");
        d.EnterAnswer();
        return d.FF == 2;
    }

    // Sets the case's problem up through the dispatch table with its draws injected, judges its
    // answers and shows its three stages.
    void ExpectProblem(const ProblemCase& c) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + c.exercise);
        constexpr float kSentinel = 0.99f;
        std::vector<float> us;
        for (float v : c.draws) us.push_back(U9(v));
        us.push_back(kSentinel);
        d.random.Inject(us);
        d.FMAESU = c.fmaesu;
        d.KAI = 5;
        calls.clear();

        const Drill::Place next = d.ProblemStart(static_cast<float>(c.problem));
        EXPECT_EQ((d.*d.ProblemStartTable[next.position])().where, Drill::Place::AnswerDriver);
        EXPECT_EQ(d.RND(), kSentinel) << "the set-up used other draws than those listed";
        EXPECT_EQ(d.IM, c.problem);
        EXPECT_EQ(d.KAI, 0);
        EXPECT_EQ(d.FMAESU, c.a);
        ExpectOnScreen({{64, 72, 15, "次の計算をしなさい。"}, {64, 99, 15, c.exercise}});
        // Nothing under the frame, the prompt's place above the answer line included.
        for (const platform::DrawCall& call : calls) EXPECT_LT(call.y1, 131) << "the set-up drew below its frame";

        EXPECT_EQ(d.KOTAE_SU, 1);
        EXPECT_EQ(d.TANI_s[0], platform::J(" ① "));
        EXPECT_EQ(d.TKAI2_s, "");
        EXPECT_EQ(d.SKAI_s, c.right.front());
        for (const char* typed : c.right) EXPECT_TRUE(Judged(typed)) << typed;
        for (const char* typed : c.wrong) EXPECT_FALSE(Judged(typed)) << typed;

        calls.clear();
        d.ShowStage1();
        d.ShowStage2();
        d.ShowStage3();
        ExpectOnScreen(c.stages);
        EXPECT_EQ(d.IM, c.problem);
    }

    platform::HeadlessHost host;
    Dorvik d{host};
    std::vector<platform::DrawCall> calls;
};
