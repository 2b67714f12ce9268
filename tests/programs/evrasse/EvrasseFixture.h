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
#include "tests/programs/ProgramChecks.h"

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

// Draws of one step followed by those of the next.
inline std::vector<float> Joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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
    // After a set-up that left fmaesu, the set-up on exactly these draws: T(1) is the first number
    // it keeps and leaves for the next one.
    void SetUpOnDraws(int problem, float fmaesu, const std::vector<float>& us, float first) {
        e.FMAESU = fmaesu;
        Inject(us);
        SetUpProblem(problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(e.T[1], first);
        EXPECT_EQ(e.FMAESU, first);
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
    // A one-field key labelled ①: the answer, its "+" form (or none), no third text; and the
    // verdicts on answers typed as they stand.
    void ExpectOneFieldKey(const std::string& skai, const std::string& tkai1, const std::vector<const char*>& right,
                           const std::vector<const char*>& wrong) {
        EXPECT_EQ(e.KOTAE_SU, 1);
        EXPECT_EQ(platform::ToUtf8(e.TANI_s[0]), " ① ");
        EXPECT_EQ(platform::ToUtf8(e.TANI_s[1]), "　　");
        EXPECT_EQ(e.TKAI_s[1][1], skai);
        EXPECT_EQ(e.SKAI_s, skai);
        EXPECT_EQ(e.TKAI1_s, tkai1);
        EXPECT_EQ(e.TKAI2_s, "");
        for (const char* typed : right) EXPECT_TRUE(Accepts(typed)) << typed;
        for (const char* typed : wrong) EXPECT_FALSE(Accepts(typed)) << typed;
    }
    // One attempt of a one-field problem typed on the answer line, after a set-up on exactly these
    // draws: its verdict, no field mark, the text that reached the comparison, the keys unchanged.
    struct TypedAnswer {
        int problem;
        std::vector<float> us;
        const char* keys;
        const char* typed;
        bool right;
    };
    void ExpectTypedAnswer(const TypedAnswer& c) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + ": " + c.keys);
        e.FMAESU = 0;
        Inject(c.us);
        SetUpProblem(c.problem);
        ASSERT_TRUE(UsedExactlyTheDraws());
        const std::string skai = e.SKAI_s, tkai1 = e.TKAI1_s, tkai2 = e.TKAI2_s;
        const Attempt attempt = Answer(c.keys);
        EXPECT_EQ(attempt.right, c.right);
        EXPECT_EQ(attempt.marks, "");
        EXPECT_EQ(e.KKAI_s[1], c.typed);
        EXPECT_EQ(e.SKAI_s, skai);
        EXPECT_EQ(e.TKAI1_s, tkai1);
        EXPECT_EQ(e.TKAI2_s, tkai2);
    }
    // A glyph drawn at exactly this place and colour.
    bool DrewSymbol(const std::string& utf8, float x, float y, int colour) const {
        for (const platform::DrawCall& c : calls)
            if (c.kind == platform::DrawCall::Symbol && c.x1 == x && c.y1 == y && c.colour == colour &&
                platform::ToUtf8(c.text) == utf8)
                return true;
        return false;
    }
    // The verdict on a one-field answer typed as it stands.
    bool Accepts(const std::string& typed) { return program_test::Accepts(e, typed); }

    platform::HeadlessHost host;
    Evrasse e{host};
    std::vector<platform::DrawCall> calls;
};

}  // namespace evrasse_test
