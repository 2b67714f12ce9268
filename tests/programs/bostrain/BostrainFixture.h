#pragma once
// Bostrain on a headless host with its drawing calls recorded, and the ways its tests read a
// formula row off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/bostrain/Bostrain.h"
#include "tests/programs/ProgramChecks.h"

namespace bostrain_test {

// One formula row as the learner reads it: the x of its first cell, its glyphs left to right in
// UTF-8 with "　" for every empty cell, a stacked fraction as "[numerator/denominator]", and
// the x just after its last cell.
struct Row {
    float x = -1;
    std::string text;
    float end = -1;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) {
    *os << row.x << " \"" << row.text << "\" " << row.end;
}

// The glyphs of one colour on the row at y, with the numerators 12 px above it and the
// denominators 15 px below it read into the fractions whose bars stand on the row.
inline Row RowAt(const std::vector<platform::DrawCall>& calls, float y, int colour) {
    auto glyphsAt = [&](float rowY) {
        std::vector<const platform::DrawCall*> glyphs;
        for (const platform::DrawCall& c : calls)
            if (c.kind == platform::DrawCall::Symbol && c.colour == colour && std::fabs(c.y1 - rowY) < 0.01f &&
                !c.text.empty())
                glyphs.push_back(&c);
        std::stable_sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
        return glyphs;
    };
    auto partBetween = [&](float rowY, float from, float to) {
        std::string part;
        for (const platform::DrawCall* g : glyphsAt(rowY))
            if (g->x1 >= from && g->x1 < to) part += platform::ToUtf8(g->text);
        return part;
    };
    const std::string bar = platform::J("―");
    const std::vector<const platform::DrawCall*> row = glyphsAt(y);
    Row result;
    float next = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        const platform::DrawCall* g = row[i];
        if (result.x < 0) next = result.x = g->x1;
        for (; g->x1 >= next + 16; next += 16) result.text += "　";
        if (g->text != bar) {
            result.text += platform::ToUtf8(g->text);
            next = g->x1 + 16;
            continue;
        }
        size_t last = i;
        while (last + 1 < row.size() && row[last + 1]->text == bar && row[last + 1]->x1 == row[last]->x1 + 16) ++last;
        const float from = g->x1, to = row[last]->x1 + 16;
        result.text += "[" + partBetween(y - 12, from, to) + "/" + partBetween(y + 15, from, to) + "]";
        next = to;
        i = last;
    }
    result.end = next;
    return result;
}

// The u that makes INT(u * n + m) give value.
inline float U(float value, float n, float m) { return (value - m + 0.5f) / n; }
// A pool position P from 2 to n + 1, and a numerator from 1 to n.
inline float Pos(float p, float n) { return U(p, n, 2); }
inline float Num(float v, float n) { return U(v, n, 1); }

// Injected after the draws a set-up should make: RND gives it next only when it made exactly those.
inline constexpr float kSentinel = 0.0625f;

class BostrainFixture : public ::testing::Test {
protected:
    BostrainFixture() {
        b.canvas.record = &calls;
        b.KAIX = 480;
        b.KAIY = 576;
    }

    void Inject(std::vector<float> us) {
        us.push_back(kSentinel);
        b.random.Inject(us);
    }
    bool UsedExactlyTheDraws() { return b.RND() == kSentinel && !b.random.HasInjected(); }

    bool Accepts(const std::string& typed) { return program_test::Accepts(b, typed); }

    // Through the program's own dispatch tables, as the shell reaches them; calls then hold
    // what the set-up drew.
    void SetUpProblem(int problem) {
        calls.clear();
        const Drill::Place next = (b.*b.ProblemStartTable[problem])();
        EXPECT_EQ(next.where, Drill::Place::AnswerDriver);
        EXPECT_EQ(b.KAI, 0);
    }
    void Stage(int stage) {
        calls.clear();
        if (stage == 1) b.ShowStage1();
        if (stage == 2) b.ShowStage2();
        if (stage == 3) b.ShowStage3();
    }

    // Problem n set up from FMAESU 0 on the random numbers us, which it must take exactly.
    void SetUpOn(int problem, const std::vector<float>& us) {
        b.FMAESU = 0;
        Inject(us);
        SetUpProblem(problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(b.IM, problem);
    }

    // The one-field answer key of problem n: its circled label, the accepted texts (the third is
    // always empty, and so is the second where there is no second form), and typed answers that
    // must be wrong.
    void ExpectAnswerKey(int problem, const std::string& skai, const std::string& tkai1,
                         const std::vector<const char*>& wrong) {
        static const char* const kLabels[] = {"",     " ① ", " ② ", " ③ ", " ④ ", " ① ",
                                              " ② ", " ③ ", " ① ", " ② ", " ① ", " ② "};
        EXPECT_EQ(b.TANI_s[0], platform::J(kLabels[problem]));
        program_test::ExpectOneFieldAnswerKey(b, skai, tkai1, wrong);
    }

    // A set-up whose repeat guard rejects the first pass of its draws: the pass after it is the
    // one shown, the guarded number is the new one, and the frame is drawn once.
    struct GuardCase {
        int problem;
        float fmaesu;
        std::vector<float> us;  // a pass the guard rejects, then one it keeps
        const char* exercise;
        float guarded;
    };
    void ExpectGuardRedraws(const GuardCase& c) {
        SCOPED_TRACE(c.problem);
        b.FMAESU = c.fmaesu;
        Inject(c.us);
        SetUpProblem(c.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        const float exerciseRow = c.problem >= 5 && c.problem <= 7 ? 108 : 234;  // the reciprocals' frame holds it
        EXPECT_EQ(RowAt(calls, exerciseRow, 15).text, c.exercise);
        EXPECT_EQ(b.FMAESU, c.guarded);
        const long frames = std::count_if(calls.begin(), calls.end(), [](const platform::DrawCall& d) {
            return d.kind == platform::DrawCall::Line && d.shape == Shape::FilledBox && d.x1 == 48;
        });
        EXPECT_EQ(frames, 1) << "the frame is drawn once, whatever the guard redraws";
    }

    // The stage anchor of problem n.
    float AnchorX(int problem) const {
        const float xs[5] = {0, b.XI1, b.XI2, b.XI3, b.XI4};
        return xs[problem];
    }
    float AnchorY(int problem) const {
        const float ys[5] = {0, b.YI1, b.YI2, b.YI3, b.YI4};
        return ys[problem];
    }

    platform::HeadlessHost host;
    Bostrain b{host};
    std::vector<platform::DrawCall> calls;
};

// The whole program, headless, answers typed key by key: what each entry into the answer driver
// accepted, and each verdict with the text it judged.
class BostrainPracticeFixture : public BostrainFixture {
protected:
    BostrainPracticeFixture() {
        b.TimeOfDay = [] { return std::string("10:20:30"); };
        b.onAnswerDriver = [this] { keysAtDriver.push_back(b.SKAI_s + " " + b.TKAI1_s + " " + b.TKAI2_s); };
        b.onVerdict = [this] { verdicts.push_back({b.KAI, b.KKAI_s[1], b.FF}); };
    }

    // What was drawn since the last set-up cleared the work area.
    std::vector<platform::DrawCall> SinceLastSetUp() const {
        size_t from = 0;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == platform::DrawCall::Line && calls[i].shape == Shape::FilledBox && calls[i].x1 == 0 &&
                calls[i].y1 == 54)
                from = i;
        return {calls.begin() + static_cast<long>(from), calls.end()};
    }

    std::vector<std::string> keysAtDriver;
    struct Verdict {
        float attempt;
        std::string typed;
        float ff;
        bool operator==(const Verdict&) const = default;
        friend void PrintTo(const Verdict& v, std::ostream* os) {
            *os << "attempt " << v.attempt << " \"" << v.typed << "\" FF " << v.ff;
        }
    };
    std::vector<Verdict> verdicts;
};

}  // namespace bostrain_test
