#pragma once
// Fennowy on a headless host with its drawing calls recorded, its draws injected as the whole
// numbers and sign flags a set-up makes, and the glyphs its tests read off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/fennowy/Fennowy.h"
#include "tests/programs/ProgramChecks.h"

namespace fennowy_test {

// The u that makes the draw INT(u * n + m) give v.
inline float U(float v, float n, float m) { return (v - m + 0.5f) / n; }
// The u that makes INT(u * 8 + 2) give the whole number v from 2 to 9.
inline float U8(float v) { return U(v, 8, 2); }

// The n and m of one draw INT(u * n + m).
struct Range {
    float n, m;
};
inline constexpr Range kDigit{8, 2};  // 2 to 9
inline constexpr Range kFlag{2, 0};   // 0 or 1

// Injected after the draws a set-up should make: RND gives it next only when it made exactly those.
inline constexpr float kSentinel = 0.99f;

// A text as a table of the screen gives it: the top-left corner of its first cell, its colour,
// its cells in UTF-8 ("　" for an empty cell).
struct Shown {
    float x, y;
    int colour;
    std::string text;
};

// Lines sorted and joined, so that two screens compare as one text and a failure shows the diff.
inline std::string Joined(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Each visible glyph as one line "y x colour glyph". A point "．" stands 4 pixels left of the pen
// and takes no cell.
inline std::string GlyphLines(const std::vector<Shown>& texts) {
    std::vector<std::string> lines;
    for (const Shown& t : texts) {
        const std::string cp932 = platform::J(t.text.c_str());
        int x = static_cast<int>(t.x);
        for (int i = 0; i < platform::KLEN(cp932); ++i) {
            const std::string cell = platform::ToUtf8(platform::KMID(cp932, i + 1, 1));
            const bool point = cell == "．";
            if (cell != "　")
                lines.push_back(std::to_string(static_cast<int>(t.y)) + " " + std::to_string(point ? x - 4 : x) + " " +
                                std::to_string(t.colour) + " " + cell);
            if (!point) x += 16;
        }
    }
    return Joined(lines);
}

// A typed text as the screen shows it: digits, signs, brackets and the point in full width.
inline std::string Wide(const std::string& typed) {
    static const std::string from = "0123456789+-*/=.,()", to[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９",
                                                                   "＋", "－", "×", "÷", "＝", "．", "，", "（", "）"};
    std::string wide;
    for (char c : typed) {
        const size_t k = from.find(c);
        wide += k == std::string::npos ? std::string(1, c) : to[k];
    }
    return wide;
}

// The glyphs the calls drew right of the problem-number badge (whose last cell starts at x 20),
// in the same lines; a full-width blank is drawn as a glyph that shows nothing, an empty cell
// like a half-width blank.
inline std::string GlyphLines(const std::vector<platform::DrawCall>& calls) {
    std::vector<std::string> lines;
    for (const platform::DrawCall& c : calls)
        if (c.kind == platform::DrawCall::Symbol && !c.text.empty() && c.text != platform::J("　") && c.x1 >= 32)
            lines.push_back(std::to_string(static_cast<int>(std::lround(c.y1))) + " " +
                            std::to_string(static_cast<int>(std::lround(c.x1))) + " " + std::to_string(c.colour) + " " +
                            platform::ToUtf8(c.text));
    return Joined(lines);
}

class FennowyFixture : public ::testing::Test {
protected:
    FennowyFixture() {
        f.canvas.record = &calls;
        f.KAIX = 480;
        f.KAIY = 576;
    }

    // The values a set-up should draw, pass after pass, each pass drawn in these ranges; then the sentinel.
    void InjectPasses(const std::vector<float>& draws, const std::vector<Range>& pass) {
        std::vector<float> us;
        for (size_t i = 0; i < draws.size(); ++i) {
            const Range r = pass[i % pass.size()];
            us.push_back(U(draws[i], r.n, r.m));
        }
        us.push_back(kSentinel);
        f.random.Inject(us);
    }
    bool UsedExactlyTheDraws() { return f.RND() == kSentinel && !f.random.HasInjected(); }

    bool Accepts(const std::string& typed) { return program_test::Accepts(f, typed); }

    // Runs the set-up at position problem with these draws after FMAESU = fmaesu, and checks what
    // every set-up does: the jump to the answer driver, exactly the draws, IM, KAI = 0, and the
    // instruction and the exercise after "①　" as the only glyphs drawn.
    void ExpectSetUp(int problem, const std::vector<float>& draws, const std::vector<Range>& pass, float fmaesu,
                     const std::string& exercise) {
        InjectPasses(draws, pass);
        f.FMAESU = fmaesu;
        f.KAI = 5;
        calls.clear();
        EXPECT_EQ((f.*f.ProblemStartTable[problem])().where, Drill::Place::AnswerDriver);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(f.IM, problem);
        EXPECT_EQ(f.KAI, 0);
        EXPECT_EQ(GlyphLines(calls), GlyphLines({{64, 72, 15, "次の計算をしなさい。"}, {64, 99, 15, "①　" + exercise}}));
    }

    // One answer field; SKAI$ and TKAI1$ accepted, the third accepted text empty, the wrong forms not accepted.
    void ExpectAnswers(const std::string& skai, const std::string& tkai1, const std::vector<const char*>& wrong) {
        program_test::ExpectOneFieldAnswerKey(f, skai, tkai1, wrong);
    }

    // The glyphs that stage 1, 2 or 3 of the problem IM draws.
    std::string StageGlyphs(int stage) {
        calls.clear();
        if (stage == 1) f.ShowStage1();
        if (stage == 2) f.ShowStage2();
        if (stage == 3) f.ShowStage3();
        return GlyphLines(calls);
    }

    platform::HeadlessHost host;
    Fennowy f{host};
    std::vector<platform::DrawCall> calls;
};

}  // namespace fennowy_test
