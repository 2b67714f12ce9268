#pragma once
// Ambrel on a headless host with its drawing calls recorded, its draws injected as the whole
// numbers a learner would see, and what its problem tests read off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/ambrel/Ambrel.h"
#include "tests/programs/ProgramChecks.h"

namespace ambrel_test {

// One glyph row: the x of its first glyph and its glyphs left to right, in UTF-8, with "　" for
// every empty cell between them. A decimal point takes no cell.
struct Row {
    float x = -1;
    std::string text;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) { *os << row.x << " \"" << row.text << "\""; }

// The glyphs of one colour drawn with their top at y.
inline Row RowAt(const std::vector<platform::DrawCall>& calls, float y, int colour) {
    std::vector<const platform::DrawCall*> glyphs;
    for (const platform::DrawCall& c : calls)
        if (c.kind == platform::DrawCall::Symbol && c.colour == colour && std::fabs(c.y1 - y) < 0.01f && !c.text.empty())
            glyphs.push_back(&c);
    std::stable_sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
    Row row;
    float next = 0;
    for (const platform::DrawCall* g : glyphs) {
        const bool point = g->text == platform::J("．");
        if (row.x < 0) {
            row.x = g->x1;
            next = g->x1;
        }
        for (; !point && g->x1 >= next + 16; next += 16) row.text += "　";
        row.text += platform::ToUtf8(g->text);
        if (!point) next = g->x1 + 16;
    }
    return row;
}

// One operand draw INT(u * n + m): the whole numbers m to m + n - 1.
struct Bounds {
    float n, m;
};

// The u that makes INT(u * n + m) give raw.
inline float U(float raw, Bounds b) { return (raw - b.m + 0.5f) / b.n; }

// Injected after the draws a set-up should make: RND gives it next only when it made exactly those.
inline constexpr float kSentinel = 0.5f;
inline constexpr float kTopU = 1.0f - 0x1p-24f;  // the largest u that RND gives

// The exact decimal of a whole number of hundredths, as the learner types it: "-0.91", "3.01",
// "-9.9", "-12".
inline std::string DecimalOfHundredths(int hundredths) {
    const int whole = std::abs(hundredths) / 100, cents = std::abs(hundredths) % 100;
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (cents % 10 != 0) text += "." + std::to_string(cents / 10) + std::to_string(cents % 10);
    else if (cents != 0) text += "." + std::to_string(cents / 10);
    return text;
}

// The same for tenths: "-0.4", "1", "0".
inline std::string DecimalOfTenths(int tenths) { return DecimalOfHundredths(10 * tenths); }

class AmbrelFixture : public ::testing::Test {
protected:
    AmbrelFixture() { a.canvas.record = &calls; }

    // Injects the raw whole numbers of the draws (before the raise and the sign), then the
    // sentinel; bounds(d) are the bounds of draw d of the eight of sets ① to ④. Every two raws
    // beyond eight redraw set ①, before sets ② to ④.
    template <class DrawBounds>
    void InjectRawDraws(const std::vector<float>& raws, DrawBounds bounds) {
        const size_t redraws = raws.size() - 8;
        std::vector<float> us;
        for (size_t i = 0; i < raws.size(); ++i) {
            const size_t draw = i < redraws + 2 ? i % 2 : i - redraws;
            us.push_back(U(raws[i], bounds(draw)));
        }
        us.push_back(kSentinel);
        a.random.Inject(us);
    }
    bool UsedExactlyTheDraws() { return a.RND() == kSentinel && !a.random.HasInjected(); }

    bool Accepts(const std::string& typed) { return program_test::Accepts(a, typed); }

    // Through the program's own dispatch tables, as the shell reaches them; calls then hold
    // what the set-up drew.
    void SetUpProblem(int problem) {
        calls.clear();
        const Drill::Place next = (a.*a.ProblemStartTable[problem])();
        EXPECT_EQ(next.where, Drill::Place::AnswerDriver);
        EXPECT_EQ(a.KAI, 0);
    }
    void Stage(int stage) {
        calls.clear();
        if (stage == 1) a.ShowStage1();
        if (stage == 2) a.ShowStage2();
        if (stage == 3) a.ShowStage3();
    }

    // Exercise frames drawn: filled boxes from x 48, and with the given right, top and bottom
    // edges where those are not 0.
    long FramesDrawn(float right = 0, float top = 0, float bottom = 0) const {
        return std::count_if(calls.begin(), calls.end(), [=](const platform::DrawCall& d) {
            return d.kind == platform::DrawCall::Line && d.shape == platform::Shape::FilledBox && d.x1 == 48 &&
                   (right == 0 || d.x2 == right) && (top == 0 || d.y1 == top) && (bottom == 0 || d.y2 == bottom);
        });
    }

    // The texts of an operand set's column: T$(b+4) and T$(b+5) the two rows, T$(b+6) the result.
    ::testing::AssertionResult ColumnTextsAre(int b, const std::string& first, const std::string& second,
                                              const std::string& result) const {
        if (a.T_s[b + 4] == first && a.T_s[b + 5] == second && a.T_s[b + 6] == result)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "column \"" << a.T_s[b + 4] << "\", \"" << a.T_s[b + 5] << "\", \""
                                             << a.T_s[b + 6] << "\"; expected \"" << first << "\", \"" << second
                                             << "\", \"" << result << "\"";
    }

    // The rule of stage 2's column whose label stands at (x, y): under both numbers, in colour 15.
    void ExpectColumnRule(float x, float y) const {
        const auto rule = std::find_if(calls.begin(), calls.end(),
                                       [](const platform::DrawCall& d) { return d.kind == platform::DrawCall::Line; });
        if (rule == calls.end()) {
            ADD_FAILURE() << "no rule drawn";
            return;
        }
        EXPECT_EQ(rule->x1, x + 16);
        EXPECT_EQ(rule->x2, x + 96);
        EXPECT_EQ(rule->y1, y + 45);
        EXPECT_EQ(rule->y2, y + 45);
        EXPECT_EQ(rule->colour, 15);
        EXPECT_EQ(rule->shape, platform::Shape::Line);
    }

    platform::HeadlessHost host;
    Ambrel a{host};
    std::vector<platform::DrawCall> calls;
};

}  // namespace ambrel_test
