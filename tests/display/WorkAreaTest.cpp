#include "DisplayFixture.h"

using platform::J;
using platform::Shape;

using WorkArea = DisplayTest;

TEST_F(WorkArea, ProblemNumberBadgeAndExerciseFrame) {
    struct Case {
        float im;
        Glyph number;
    } cases[] = {{9, {" 9", 12, 81}}, {10, {" 10", 4, 81}}};
    for (const auto& c : cases) {
        Clear();
        drill.IM = c.im;
        drill.WX1 = 40;
        drill.WY1 = 63;
        drill.WX2 = 656;
        drill.WY2 = 396;
        drill.DrawProblemNumberBox();
        EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{"ＮＯ", 4, 63}, c.number}));
        const std::vector<Stroke> boxes = {{4, 63, 36, 99, Shape::FilledBox}, {40, 59, 656, 400, Shape::FilledBox}};
        EXPECT_EQ(Strokes(), boxes);
        EXPECT_EQ(drill.XX, c.number.x);
    }
    // Badge: border 13 filled 8, "ＮＯ" in 7, the number in 5; frame: border 13 filled 2.
    EXPECT_EQ(calls[0].colour, 13);
    EXPECT_EQ(calls[0].fill, 8);
    EXPECT_EQ(calls[1].colour, 7);
    EXPECT_EQ(calls[2].colour, 5);
    EXPECT_EQ(calls[3].colour, 13);
    EXPECT_EQ(calls[3].fill, 2);
}

TEST_F(WorkArea, ClearKeepsTheHeaderBand) {
    drill.LINE(0, 0, 1279, 679, 6, Shape::FilledBox);
    drill.ClearWorkArea();
    drill.ClearWorkArea();
    for (int x : {0, 640, 1279}) {
        EXPECT_EQ(drill.canvas.At(x, 53), 6);
        EXPECT_EQ(drill.canvas.At(x, 54), 0);
        EXPECT_EQ(drill.canvas.At(x, 679), 0);
    }
}

class PressAnyKey : public DisplayTest {
protected:
    PressAnyKey() : DisplayTest("k") {}
};

TEST_F(PressAnyKey, WaitsForAKeyAndErasesTheBox) {
    drill.LINE(0, 600, 500, 700, 6, Shape::FilledBox);
    Clear();
    drill.CCC1 = 15;
    drill.WaitAnyKeyPrompt();
    EXPECT_EQ(drill.I_s, "k");
    EXPECT_EQ(host.delivered, 1);
    EXPECT_EQ(drill.CCC1, 9);
    EXPECT_EQ(drill.X, 320);
    EXPECT_EQ(drill.Y, 648);
    EXPECT_EQ(drill.AA_s, "");
    const auto glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_EQ(glyphs.front(), (Glyph{"何", 128, 648}));
    EXPECT_EQ(glyphs.back(), (Glyph{"。", 304, 648}));
    const std::vector<Stroke> strokes = {{96, 639, 400, 675, Shape::FilledBox},
                                         {96, 639, 400, 675, Shape::Box},
                                         {0, 639, 400, 675, Shape::FilledBox}};
    EXPECT_EQ(Strokes(), strokes);
    // The strip is erased from x 0, left of the box too; what lies around it stays.
    EXPECT_EQ(drill.canvas.At(0, 639), 0);
    EXPECT_EQ(drill.canvas.At(400, 675), 0);
    EXPECT_EQ(drill.canvas.At(401, 650), 6);
    EXPECT_EQ(drill.canvas.At(200, 676), 6);
}

TEST_F(WorkArea, AKeyAlreadyWaitingEndsTheWaitAtOnce) {
    drill.keys.Push('x');
    drill.WaitAnyKeyPrompt();  // the host has no script: polling it would throw
    EXPECT_EQ(drill.I_s, "x");
}

TEST_F(WorkArea, WaitWithNoKeyEndsWhenTheScriptRunsOut) {
    EXPECT_THROW(drill.WaitAnyKeyPrompt(), platform::KeysExhausted);
}
