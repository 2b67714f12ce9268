// Evrasse problem 17: the table of the four operations in three number sets, answered by 1 (the
// answer) or 0 (a hint); the same screen at every showing, the hints and the filled table as the
// stages on every road through the answer driver.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace platform;
using namespace evrasse_test;

namespace {

// A glyph or a box as it lands on the screen.
using Placed = std::tuple<float, float, std::string>;

const char* const kCells[4][5] = {
    {"", "加法", "減法", "乗法", "除法"},
    {"自然数", "○", "△", "○", "△"},
    {"整数", "○", "○", "○", "△"},
    {"数全体", "○", "○", "○", "○"},
};
const float kLeft[6] = {176, 240, 288, 336, 384, 432};  // the cells' edges, column by column

class EvrasseProblem17Test : public EvrasseFixture {
protected:
    EvrasseProblem17Test() { e.SetProgramConstants(); }  // the last problem's menu follows 17
    // The boxes of the table: border colour 15 filled with 6, by their corners.
    std::multiset<Placed> Boxes() const {
        std::multiset<Placed> boxes;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Line && c.shape == Shape::FilledBox && c.colour == 15 && c.fill == 6)
                boxes.insert({c.x1, c.y1, std::to_string(static_cast<int>(c.x2)) + "," + std::to_string(static_cast<int>(c.y2))});
        return boxes;
    }
    static std::multiset<Placed> ExpectedBoxes() {
        std::multiset<Placed> boxes;
        for (int r = 0; r <= 3; ++r)
            for (int c = 1; c <= 5; ++c)
                boxes.insert({kLeft[c - 1], 270.0f + 27 * r,
                              std::to_string(static_cast<int>(kLeft[c])) + "," + std::to_string(270 + 27 * r + 27)});
        return boxes;
    }
    // The glyphs in colour 13 on the table's rows.
    std::multiset<Placed> TableGlyphs() const {
        std::multiset<Placed> glyphs;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Symbol && c.colour == 13 && c.y1 >= 270 && c.y1 < 378 && c.x1 < 440 && !c.text.empty())
                glyphs.insert({c.x1, c.y1, ToUtf8(c.text)});
        return glyphs;
    }
    // Each cell's text centred in its box, 4 px below its top: the headings, or every text.
    static std::multiset<Placed> ExpectedGlyphs(bool answers) {
        std::multiset<Placed> glyphs;
        for (int r = 0; r <= 3; ++r)
            for (int c = 1; c <= 5; ++c) {
                if (!answers && r > 0 && c > 1) continue;
                const std::string text = kCells[r][c - 1];
                const float width = kLeft[c] - kLeft[c - 1];
                const float characters = static_cast<float>(text.size() / 3);  // all three-byte characters
                for (size_t k = 0; k < text.size(); k += 3)
                    glyphs.insert({kLeft[c - 1] + (width - 16 * characters) / 2 + 16 * static_cast<float>(k / 3),
                                   270.0f + 27 * r + 4, text.substr(k, 3)});
            }
        return glyphs;
    }
};

TEST_F(EvrasseProblem17Test, EveryShowingDrawsTheSameScreen) {
    std::vector<DrawCall> first;
    // From anywhere: another problem's numbers and texts, the pen where a road left it.
    for (float pen : {1280.0f, 484.0f, 500.0f}) {
        SCOPED_TRACE(pen);
        e.FMAESU = 123;
        e.T[1] = 7;
        e.T_s[12] = "x";
        e.X = pen;
        e.Y = 38;
        Inject({});
        SetUpProblem(17);
        EXPECT_TRUE(UsedExactlyTheDraws()) << "a random number was drawn";
        EXPECT_EQ(e.FMAESU, 123);
        EXPECT_EQ(e.WX2, 720);
        EXPECT_EQ(e.WY2, 180);

        ExpectRows({{64, 72, 15, "次の問題と答えをノートに書きなさい。"},
                    {64, 108, 15, "問　加減乗除のそれぞれの計算が、いつでもできるときは○、"},
                    {80, 144, 15, "そうでないときは△を書き入れなさい。ただし、０でわる場合を除きます。"},
                    {432, 536, 11, "解答なら１、ヒントなら０を入力"}});
        EXPECT_EQ(Boxes(), ExpectedBoxes());
        EXPECT_EQ(TableGlyphs(), ExpectedGlyphs(false));  // the 7 headings; corner and answers empty

        EXPECT_EQ(e.KOTAE_SU, 1);
        EXPECT_EQ(e.TANI_s[0], "  ");
        EXPECT_EQ(e.SKAI_s, "1");
        EXPECT_EQ(e.TKAI1_s, "");
        EXPECT_EQ(e.TKAI2_s, "");
        for (const char* typed : {"0", "+1", "01", "-,", "1280" "21.6", "48438", "50038", "-1"})
            EXPECT_FALSE(Accepts(typed)) << typed;
        EXPECT_TRUE(Accepts("1"));

        if (first.empty()) {
            first = calls;
            continue;
        }
        ASSERT_EQ(calls.size(), first.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            const DrawCall &a = calls[i], &b = first[i];
            EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                        a.colour == b.colour && a.fill == b.fill && a.text == b.text)
                << "call " << i;
        }
    }
}

TEST_F(EvrasseProblem17Test, HintsAndTheFilledTable) {
    Inject({});
    SetUpProblem(17);
    ASSERT_TRUE(UsedExactlyTheDraws());
    Stage(1);
    ExpectRows({{480, 288, 13, "減法では、２－５＝－３　の場合がある。"}});
    Stage(2);
    ExpectRows({{480, 342, 13, "除法では、２÷５＝０．４　の場合がある。"}});
    Stage(3);
    EXPECT_EQ(Boxes(), ExpectedBoxes());
    EXPECT_EQ(TableGlyphs(), ExpectedGlyphs(true));  // 19 texts, the corner empty
}

// Typing 1 shows the answer, 0 the next hint; each 0 is a wrong attempt, and the first attempt
// marks progress cell 17.
TEST_F(EvrasseProblem17Test, OneForTheAnswerZeroForAHint) {
    const struct {
        const char* keys;
        std::vector<float> verdicts;
        const char* progressMark;
    } roads[] = {
        {"1{Enter}", {2}, "○"},
        {"0{Enter}{Space}1{Enter}", {1, 2}, "×"},
        {"0{Enter}{Space}0{Enter}{Space}1{Enter}", {1, 1, 2}, "×"},
        {"0{Enter}{Space}0{Enter}{Space}0{Enter}", {1, 1, 1}, "×"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.keys);
        e.SFU[17] = 0;
        Inject({});
        SetUpProblem(17);
        ASSERT_TRUE(UsedExactlyTheDraws());
        // What stands on the screen at each verdict: hint 1, hint 2, the table's texts.
        std::vector<std::string> shown;
        std::vector<float> verdicts;
        e.onVerdict = [&] {
            verdicts.push_back(e.FF);
            shown.push_back(std::string(RowAt(calls, 288, 13).text.empty() ? "" : "1") +
                            (RowAt(calls, 342, 13).text.empty() ? "" : "2") + std::to_string(TableGlyphs().size()));
        };
        host.SetScript(road.keys);
        EXPECT_EQ(e.AnswerDriver().where, Drill::Place::LastProblemMenu);
        e.onVerdict = nullptr;
        EXPECT_EQ(verdicts, road.verdicts);
        // Before the answer only the headings (16 glyphs); a hint after each wrong attempt.
        const std::vector<std::string> expected = {"16", "116", "1216"};
        EXPECT_EQ(shown, std::vector<std::string>(expected.begin(), expected.begin() + static_cast<long>(verdicts.size())));
        EXPECT_FALSE(RowAt(calls, 288, 13).text.empty());
        EXPECT_FALSE(RowAt(calls, 342, 13).text.empty());
        EXPECT_EQ(TableGlyphs().size(), ExpectedGlyphs(false).size() + ExpectedGlyphs(true).size());
        EXPECT_TRUE(DrewSymbol(road.progressMark, 8 * (e.JALX + 2 * 16), e.YJ1 + 18, 11));
    }
}

}  // namespace
