#pragma once
// Evrasse on a headless host with its drawing calls recorded, its draws injected as the whole
// numbers a learner would see, and what its problem tests read off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/evrasse/Evrasse.h"

namespace evrasse_test {

// One text row: the x of its first glyph and its glyphs left to right in UTF-8, "　" for every
// empty cell between them, and "^" before a raised glyph (drawn 4 px higher in a cell of its own).
struct Row {
    float x = -1;
    std::string text;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) { *os << row.x << " \"" << row.text << "\""; }

// The glyphs of one colour on the row whose cells have their top at y.
inline Row RowAt(const std::vector<platform::DrawCall>& calls, float y, int colour) {
    struct Glyph {
        float x;
        std::string text;
    };
    std::vector<Glyph> glyphs;
    for (const platform::DrawCall& c : calls) {
        if (c.kind != platform::DrawCall::Symbol || c.colour != colour || c.text.empty()) continue;
        if (std::fabs(c.y1 - y) < 0.01f) glyphs.push_back({c.x1, platform::ToUtf8(c.text)});
        if (std::fabs(c.y1 - (y - 4)) < 0.01f && c.text.size() == 1) glyphs.push_back({c.x1, "^" + c.text});
    }
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
    Row row;
    float next = 0;
    for (const Glyph& g : glyphs) {
        if (row.x < 0) next = row.x = g.x;
        for (; g.x >= next + 16; next += 16) row.text += "　";
        row.text += g.text;
        next = g.x + 16;
    }
    return row;
}

// A row expected on the screen: its first glyph at (x, y) in the colour.
struct ScreenRow {
    float x, y;
    int colour;
    const char* text;
};

// The u that makes INT(u * n + m) give the whole number v.
inline float U(float v, float n, float m) { return (v - m + 0.5f) / n; }

// Injected after the draws a set-up should make: RND gives it next only when it made exactly those.
inline constexpr float kSentinel = 0.5f;

// The field marks and the big result mark are drawn in colour 5.
inline constexpr int kMarkColour = 5;

class EvrasseFixture : public ::testing::Test {
protected:
    EvrasseFixture() {
        e.canvas.record = &calls;
        e.FunctionKeyMap();
        e.KAIX = 480;
        e.KAIY = 576;
        e.TimeOfDay = [] { return std::string("10:20:30"); };
    }

    void Inject(std::vector<float> us) {
        EXPECT_FALSE(e.random.HasInjected()) << "draws of an earlier set-up were left over";
        us.push_back(kSentinel);
        e.random.Inject(us);
    }
    bool UsedExactlyTheDraws() { return e.RND() == kSentinel && !e.random.HasInjected(); }

    // Through the program's own dispatch table, as the shell reaches a problem.
    void SetUpProblem(int problem) {
        calls.clear();
        const Drill::Place next = (e.*e.ProblemStartTable[problem])();
        EXPECT_EQ(next.where, Drill::Place::AnswerDriver);
        EXPECT_EQ(e.IM, problem);
        EXPECT_EQ(e.KAI, 0);
    }
    void Stage(int stage) {
        calls.clear();
        if (stage == 1) e.ShowStage1();
        if (stage == 2) e.ShowStage2();
        if (stage == 3) e.ShowStage3();
    }

    // The whole showing and its three stages on these draws: no exponent mark is left over for
    // a later text.
    void ExpectNoExponentLeftOver(int problem, const std::vector<float>& us) {
        e.FMAESU = 0;
        Inject(us);
        SetUpProblem(problem);
        ASSERT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(e.JYOU, 0);
        for (int stage = 1; stage <= 3; ++stage) {
            Stage(stage);
            EXPECT_EQ(e.JYOU, 0) << "stage " << stage;
        }
    }
    // Every row, and nothing else in those colours on those rows.
    void ExpectRows(const std::vector<ScreenRow>& rows) const {
        for (const ScreenRow& r : rows)
            EXPECT_EQ(RowAt(calls, r.y, r.colour), (Row{r.x, r.text})) << "row y " << r.y << " colour " << r.colour;
    }
    // One attempt on the answer line: the marks of the fields in the order drawn ("○", "×") and
    // the verdict.
    struct Attempt {
        std::string marks;
        bool right;
    };
    Attempt Answer(const std::string& keys) {
        calls.clear();
        host.SetScript(keys);
        e.EnterAnswer();
        Attempt attempt{"", e.FF == 2};
        bool crossStarted = false;
        for (const platform::DrawCall& c : calls) {
            if (c.colour != kMarkColour) continue;
            if (c.kind == platform::DrawCall::Circle) attempt.marks += "○";
            if (c.kind == platform::DrawCall::Line && c.shape == platform::Shape::Line) {
                if (!crossStarted) attempt.marks += "×";
                crossStarted = !crossStarted;
            }
        }
        return attempt;
    }
    // The verdict on a one-field answer typed as it stands.
    bool Accepts(const std::string& typed) {
        e.AINP_s = typed;
        e.CompareAnswer();
        return e.FF == 2;
    }

    platform::HeadlessHost host;
    Evrasse e{host};
    std::vector<platform::DrawCall> calls;
};

}  // namespace evrasse_test
