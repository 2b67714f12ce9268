#pragma once
// Cavellun on a headless host with its drawing calls recorded, its draws injected as the whole
// numbers a learner would see, and formula rows read back off the recorded glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/cavellun/Cavellun.h"
#include "tests/programs/ProgramChecks.h"

namespace cavellun_test {

// One formula row as the learner reads it: the x of its first cell and its cells left to right
// in UTF-8, "　" for an empty cell between glyphs, and a stacked fraction as
// "{numerator/denominator}".
struct Row {
    float x = -1;
    std::string text;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) { *os << row.x << " \"" << row.text << "\""; }

// A row expected at (x, y) in a colour.
struct RowAt {
    float x, y;
    int colour;
    const char* text;
};

// The glyphs of one colour on the row y between x left and right: its cells at y, fraction bars
// among them, numerators 12 px above and denominators 15 px below. used counts the glyphs read.
inline Row FormulaRow(const std::vector<platform::DrawCall>& calls, float y, int colour, int* used = nullptr,
                      float left = -1e9f, float right = 1e9f) {
    std::vector<const platform::DrawCall*> cells, above, below;
    for (const platform::DrawCall& c : calls) {
        if (c.kind != platform::DrawCall::Symbol || c.colour != colour || c.text.empty()) continue;
        if (c.x1 < left || c.x1 >= right) continue;
        if (std::fabs(c.y1 - y) < 0.01f) cells.push_back(&c);
        if (std::fabs(c.y1 - (y - 12)) < 0.01f) above.push_back(&c);
        if (std::fabs(c.y1 - (y + 15)) < 0.01f) below.push_back(&c);
    }
    auto byX = [](auto* a, auto* b) { return a->x1 < b->x1; };
    std::stable_sort(cells.begin(), cells.end(), byX);
    std::stable_sort(above.begin(), above.end(), byX);
    std::stable_sort(below.begin(), below.end(), byX);
    const std::string bar = platform::J("―");
    int count = 0;
    auto partIn = [&](const std::vector<const platform::DrawCall*>& part, float from, float to) {
        std::string text;
        for (const platform::DrawCall* g : part)
            if (g->x1 >= from && g->x1 < to) {
                text += platform::ToUtf8(g->text);
                ++count;
            }
        return text;
    };
    Row row;
    float next = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const platform::DrawCall* g = cells[i];
        if (row.x < 0) next = row.x = g->x1;
        for (; g->x1 >= next + 16; next += 16) row.text += "　";
        ++count;
        if (g->text != bar) {
            row.text += platform::ToUtf8(g->text);
            next = g->x1 + 16;
            continue;
        }
        float end = g->x1 + 16;
        while (i + 1 < cells.size() && cells[i + 1]->text == bar && cells[i + 1]->x1 == end) {
            end += 16;
            ++count;
            ++i;
        }
        row.text += "{" + partIn(above, g->x1, end) + "/" + partIn(below, g->x1, end) + "}";
        next = end;
    }
    if (used) *used = count;
    return row;
}

// The rule panels as the learner reads them, then the rows given.
inline std::vector<RowAt> CommonDenominatorPanelAnd(float x, const std::vector<RowAt>& more) {
    std::vector<RowAt> rows = {{x, 72, 11, "＜通分のしかた＞"},
                               {x, 99, 13, "①分母どうしをかけた数を分母とする。"},
                               {x, 135, 13, "②分子は、反対の分母をかける。"}};
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Every subtraction opens its stage 1 with these: how to turn it into an addition, how to add.
inline std::vector<RowAt> SubtractionRulesAnd(const std::vector<RowAt>& more) {
    std::vector<RowAt> rows = {{320, 72, 11, "＜減法を加法になおす＞"},
                               {320, 99, 13, "－（＋）→＋（－）　，－（－）→＋（＋）"},
                               {160, 108, 11, "＜加法の計算＞"},
                               {48, 135, 13, "同符号の和…絶対値の和に、２数と同じ符号"},
                               {48, 162, 13, "異符号の和…絶対値の差に、絶対値の大きい方の符号"}};
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The pen after the row y of a colour: one cell after its rightmost glyph or fraction bar.
inline float RowEnd(const std::vector<platform::DrawCall>& calls, float y, int colour) {
    float end = -1;
    for (const platform::DrawCall& c : calls)
        if (c.kind == platform::DrawCall::Symbol && c.colour == colour && !c.text.empty() && std::fabs(c.y1 - y) < 0.01f)
            end = std::max(end, c.x1 + 16);
    return end;
}

inline int GlyphsDrawn(const std::vector<platform::DrawCall>& calls) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const platform::DrawCall& c) {
        return c.kind == platform::DrawCall::Symbol && !c.text.empty();
    }));
}

// The u that makes INT(u * n + m) give v.
inline float U(float v, float n, float m) { return (v - m + 0.5f) / n; }

// Injected after the draws a set-up should make: RND gives it next only when it made exactly those.
inline constexpr float kSentinel = 0.5f;

// The draw INT(RND * 4 + 4) indexes the prime pool at 4 to 7: 7, 11, 13, 17.
inline float UPrime(int p) { return U(p == 7 ? 4 : p == 11 ? 5 : p == 13 ? 6 : 7, 4, 4); }

// One like-denominator draw: p with set ①'s numerators.
struct LikeDraw {
    int p, a, b;
};

// p drawn again for every rejected triple, then the last triple and the six numerators of sets
// ② to ④ (each 1 to p - 1).
inline std::vector<float> LikeDraws(const std::vector<LikeDraw>& triples, const std::vector<int>& later) {
    std::vector<float> us;
    for (const LikeDraw& t : triples) {
        us.push_back(UPrime(t.p));
        us.push_back(U(t.a, t.p - 1, 1));
        us.push_back(U(t.b, t.p - 1, 1));
    }
    for (int n : later) us.push_back(U(n, triples.back().p - 1, 1));
    return us;
}

// One unlike-denominator set: p from 7, 11, 13 and q from 2, 3, 5 by pool index, then a and b.
struct UnlikeDraw {
    int p, q, a, b;
};

inline void AppendUnlike(std::vector<float>& us, const UnlikeDraw& d) {
    us.push_back(U(d.p == 7 ? 4 : d.p == 11 ? 5 : 6, 3, 4));
    us.push_back(U(d.q == 2 ? 1 : d.q == 3 ? 2 : 3, 3, 1));
    us.push_back(U(d.a, d.p - 1, 1));
    us.push_back(U(d.b, d.q - 1, 1));
}

// One set of denominators 7m, 7n (the UnlikeDraw's p and q hold m and n): m by its place in the
// pool 2, 3, 5, n by its place among the two left, then a and b.
inline void AppendSevenfold(std::vector<float>& us, const UnlikeDraw& d) {
    const int m = d.p, n = d.q;
    std::vector<int> pool = {2, 3, 5};
    const int mAt = static_cast<int>(std::find(pool.begin(), pool.end(), m) - pool.begin()) + 1;
    pool.erase(pool.begin() + mAt - 1);
    const int nAt = static_cast<int>(std::find(pool.begin(), pool.end(), n) - pool.begin()) + 1;
    us.insert(us.end(), {U(mAt, 3, 1), U(nAt, 2, 1), U(d.a, m - 1, 1), U(d.b, n - 1, 1)});
}

// A sign draw: INT(RND * 2 + 1) gives 1 for plus, 2 for minus.
inline float USign(int sign) { return U(sign > 0 ? 1 : 2, 2, 1); }

// Set 1 drawn again for every rejected set, then F(1), set 2 and F(2).
inline std::vector<float> UnlikeDraws(const std::vector<UnlikeDraw>& setOnes, int sign1, const UnlikeDraw& setTwo,
                                      int sign2) {
    std::vector<float> us;
    for (const UnlikeDraw& d : setOnes) AppendUnlike(us, d);
    us.push_back(USign(sign1));
    AppendUnlike(us, setTwo);
    us.push_back(USign(sign2));
    return us;
}

// The exact value num/den in lowest terms as the learner types it: "-3/7", "1", "0".
inline std::string Reduced(long num, long den) {
    const long g = std::gcd(std::labs(num), den);
    num /= g;
    den /= g;
    return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

// The value a worked result ends in, without its fraction marks: "+ﾀ8/7ﾀ" gives "+8/7",
// "ﾀ-3/7ﾀ=-ﾀ3/7ﾀ" gives "-3/7".
inline std::string WorkedResultValue(const std::string& worked) {
    const size_t equals = worked.rfind('=');
    std::string value;
    for (char ch : worked.substr(equals == std::string::npos ? 0 : equals + 1))
        if (ch != Drill::kFractionMark[0]) value += ch;
    return value;
}

// Answers to n/d that must be wrong: the old third text "-p,p", the fraction doubled, a negative
// one without its sign or with "+" before it, zero as "-0" or as a fraction, ±1 as ±d/d.
inline std::vector<std::string> WrongForms(long n, long d, int p) {
    const std::string exact = Reduced(n, d);
    std::vector<std::string> wrong = {"-" + std::to_string(p) + "," + std::to_string(p),
                                      std::to_string(2 * n) + "/" + std::to_string(2 * d)};
    if (n < 0) wrong.insert(wrong.end(), {exact.substr(1), "+" + exact});
    if (n == 0) wrong.insert(wrong.end(), {"-0", "0/" + std::to_string(d)});
    if (n == d || n == -d) wrong.push_back(std::to_string(n) + "/" + std::to_string(d));
    return wrong;
}

class CavellunFixture : public ::testing::Test {
protected:
    CavellunFixture() { c.canvas.record = &calls; }

    void Inject(std::vector<float> us) {
        us.push_back(kSentinel);
        c.random.Inject(us);
    }
    bool UsedExactlyTheDraws() { return c.RND() == kSentinel && !c.random.HasInjected(); }

    bool Accepts(const std::string& typed) { return program_test::Accepts(c, typed); }

    // The accepted texts that are not empty.
    using Texts = std::set<std::string>;
    Texts AcceptedTexts() const {
        Texts texts;
        for (const std::string* text : {&c.SKAI_s, &c.TKAI1_s, &c.TKAI2_s})
            if (!text->empty()) texts.insert(*text);
        return texts;
    }

    // Through the program's own dispatch tables, as the shell reaches them; calls then hold
    // what the set-up drew.
    void SetUpProblem(int problem) {
        calls.clear();
        const Drill::Place next = (c.*c.ProblemStartTable[problem])();
        EXPECT_EQ(next.where, Drill::Place::AnswerDriver);
        EXPECT_EQ(c.KAI, 0);
    }
    void Stage(int stage) {
        calls.clear();
        if (stage == 1) c.ShowStage1();
        if (stage == 2) c.ShowStage2();
        if (stage == 3) c.ShowStage3();
    }

    // Every expected row stands where it should, and nothing else was drawn. A row reads up to
    // the next expected row of its colour on its y.
    void ExpectRows(const std::vector<RowAt>& rows) const {
        int used = 0;
        for (const RowAt& r : rows) {
            float right = 1e9f;
            for (const RowAt& other : rows)
                if (other.y == r.y && other.colour == r.colour && other.x > r.x) right = std::min(right, other.x);
            int n = 0;
            EXPECT_EQ(FormulaRow(calls, r.y, r.colour, &n, r.x, right), (Row{r.x, r.text}))
                << "row at y " << r.y << " colour " << r.colour;
            used += n;
        }
        EXPECT_EQ(GlyphsDrawn(calls), used) << "glyphs drawn besides the expected rows";
    }

    // After a set-up: the instruction and the exercise, the one answer field under its label,
    // the accepted texts (never a third one), typed answers right and wrong, then the three
    // stages row by row.
    struct Shown {
        const char* exercise;
        const char* label;
        const char* skai;
        const char* tkai1;
        const std::vector<const char*>& right;
        const std::vector<const char*>& wrong;
        const std::vector<RowAt> (&stages)[3];
    };
    void ExpectShown(const Shown& shown) {
        EXPECT_EQ(FormulaRow(calls, 72, 15), (Row{64, "次の計算をしなさい。"}));
        EXPECT_EQ(FormulaRow(calls, 234, 15), (Row{64, shown.exercise}));
        EXPECT_EQ(c.KOTAE_SU, 1);
        EXPECT_EQ(platform::ToUtf8(c.TANI_s[0]), shown.label);
        EXPECT_EQ(c.SKAI_s, shown.skai);
        EXPECT_EQ(c.TKAI1_s, shown.tkai1);
        EXPECT_EQ(c.TKAI2_s, "");
        for (const char* typed : shown.right) EXPECT_TRUE(Accepts(typed)) << typed;
        for (const char* typed : shown.wrong) EXPECT_FALSE(Accepts(typed)) << typed;
        for (int stage = 1; stage <= 3; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            Stage(stage);
            ExpectRows(shown.stages[stage - 1]);
        }
    }

    platform::HeadlessHost host;
    Cavellun c{host};
    std::vector<platform::DrawCall> calls;
};

}  // namespace cavellun_test
