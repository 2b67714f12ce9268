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

    bool Accepts(const std::string& typed) {
        b.AINP_s = typed;
        b.CompareAnswer();
        return b.FF == 2;
    }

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

}  // namespace bostrain_test
