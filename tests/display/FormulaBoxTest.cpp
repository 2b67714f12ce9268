#include "DisplayFixture.h"

using platform::DrawCall;
using platform::J;
using platform::Shape;

class FormulaBox : public DisplayTest {
protected:
    // Draws text in a box of haba x tate at (x, y); returns where its first glyph went.
    Glyph Boxed(const std::string& text, float haba, float tate, float x = 100, float y = 200) {
        FrameAt(x, y, haba, tate);
        drill.A_s = text;
        drill.DrawFormulaInBox();
        auto glyphs = Glyphs();
        return glyphs.empty() ? Glyph{} : glyphs[0];
    }
};

TEST_F(FormulaBox, CentresTheTextAndLeavesThePenAtTheTopRight) {
    drill.CCC2 = 13;
    drill.CCC3 = 2;
    drill.CCC1 = 7;
    drill.AA_s = "left over";
    EXPECT_EQ(Boxed(J("自然数"), 64, 27, 176, 270), (Glyph{"自", 184, 274}));
    const std::vector<Stroke> box = {{176, 270, 240, 297, Shape::FilledBox}};
    EXPECT_EQ(Strokes(), box);
    EXPECT_EQ(calls[0].colour, 13);
    EXPECT_EQ(calls[0].fill, 2);
    EXPECT_EQ(calls[1].colour, 7);
    EXPECT_EQ(drill.X, 240);
    EXPECT_EQ(drill.Y, 270);
    EXPECT_EQ(drill.AA_s, "");
    EXPECT_EQ(drill.X1, 176);
    EXPECT_EQ(drill.Y3, 297);
}

TEST_F(FormulaBox, PlacesTheTextBySizeAndLength) {
    struct Case {
        std::string text;
        float haba, tate;
        float x, y;  // first glyph, box at (100, 200)
    } cases[] = {
        {J("○"), 48, 27, 116, 204},
        {"1", 48, 18, 116, 200}, {"1", 48, 17, 116, 199}, {"1", 48, 19, 116, 200},
        {"1", 48, 20, 116, 201}, {"1", 48, 32, 116, 207}, {"1", 48, 16, 116, 199},
        {"1", 40, 18, 112, 200}, {"1", 41, 18, 112.5f, 200},
        {"12", 16, 18, 92, 200},
        // Blanks and marks count one cell each, whatever width they are drawn with.
        {" 1", 64, 18, 132, 200}, {"1.5", 64, 18, 108, 200}, {"!2" + kEnd, 64, 18, 108, 200},
    };
    for (const auto& c : cases) {
        const Glyph first = Boxed(c.text, c.haba, c.tate);
        EXPECT_EQ(first.x, c.x) << platform::ToUtf8(c.text) << " in " << c.haba << "x" << c.tate;
        EXPECT_EQ(first.y, c.y) << platform::ToUtf8(c.text) << " in " << c.haba << "x" << c.tate;
    }
}

TEST_F(FormulaBox, EmptyTextAndUnsetHeight) {
    drill.TATE = 0;
    EXPECT_EQ(Boxed("", 48, 0), Glyph{});
    const std::vector<Stroke> box = {{100, 200, 148, 201, Shape::FilledBox}};
    EXPECT_EQ(Strokes(), box);
    EXPECT_EQ(drill.TATE, 1);
    EXPECT_EQ(drill.Y2, 191);  // the text's top 9 above the box
    EXPECT_EQ(drill.X, 148);
    EXPECT_EQ(drill.Y, 200);
}

TEST_F(FormulaBox, BoxesInARowTouch) {
    FrameAt(10, 20, 64, 27);
    for (const char* t : {"1", "2", "3"}) {
        drill.A_s = t;
        drill.DrawFormulaInBox();
    }
    const std::vector<Stroke> boxes = {{10, 20, 74, 47, Shape::FilledBox},
                                       {74, 20, 138, 47, Shape::FilledBox},
                                       {138, 20, 202, 47, Shape::FilledBox}};
    EXPECT_EQ(Strokes(), boxes);
}

TEST_F(FormulaBox, DiamondHasItsVerticesAtTheSidesMidpoints) {
    FrameAt(100, 200, 64, 32);
    drill.CCC2 = 13;
    drill.CCC3 = 4;
    drill.A_s = "7";
    drill.DrawFormulaInDiamond();
    ASSERT_EQ(calls[0].kind, DrawCall::Connect);
    EXPECT_EQ(calls[0].x1, 100);  // left vertex first
    EXPECT_EQ(calls[0].y1, 216);
    EXPECT_EQ(calls[0].x2, 132);  // the last point is the top vertex
    EXPECT_EQ(calls[0].y2, 200);
    EXPECT_TRUE(calls[0].filled);
    EXPECT_EQ(calls[0].colour, 13);
    EXPECT_EQ(calls[0].fill, 4);
    EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{"７", 124, 207}}));
    EXPECT_EQ(drill.X, 164);
    EXPECT_EQ(drill.Y, 200);
    // Every side is outlined, the closing top-left one included, and the inside is filled.
    EXPECT_EQ(drill.canvas.At(116, 208), 13);
    EXPECT_EQ(drill.canvas.At(148, 208), 13);
    EXPECT_EQ(drill.canvas.At(116, 224), 13);
    EXPECT_EQ(drill.canvas.At(106, 216), 4);
}

TEST_F(FormulaBox, EllipseTouchesTheRectangleSides) {
    FrameAt(100, 200, 96, 32);
    drill.CCC2 = 13;
    drill.CCC3 = 4;
    drill.A_s = "12";
    drill.DrawFormulaInEllipse();
    ASSERT_EQ(calls[0].kind, DrawCall::Circle);
    EXPECT_EQ(calls[0].x1, 148);
    EXPECT_EQ(calls[0].y1, 216);
    EXPECT_EQ(calls[0].x2, 48);
    EXPECT_FLOAT_EQ(calls[0].y2 * 48, 16);  // vertical radius
    EXPECT_TRUE(calls[0].filled);
    EXPECT_EQ(calls[0].fill, 4);
    EXPECT_EQ(Glyphs()[0], (Glyph{"１", 132, 207}));
    EXPECT_EQ(drill.X, 196);
    EXPECT_EQ(drill.Y, 200);
}

TEST_F(FormulaBox, EllipseOfNoWidthDrawsNothing) {
    FrameAt(100, 200, 0, 32);
    drill.A_s = "12";
    drill.DrawFormulaInEllipse();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(drill.X, 100);
    EXPECT_EQ(drill.Y, 200);
}

TEST_F(FormulaBox, DiamondAndEllipseMeasureLikeTheBox) {
    for (auto draw : {&Drill::DrawFormulaInDiamond, &Drill::DrawFormulaInEllipse}) {
        struct Case {
            float tate, y;
        } cases[] = {{18, 200}, {27, 204}, {32, 207}, {17, 199}, {0, 191}};
        for (const auto& c : cases) {
            FrameAt(100, 200, 64, c.tate);
            drill.A_s = "1";
            (drill.*draw)();
            EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{"１", 124, c.y}})) << c.tate;
        }
        EXPECT_EQ(drill.TATE, 1);
    }
}

using CellBox = DisplayTest;

TEST_F(CellBox, SizesInCellsAndRows) {
    struct Case {
        const char* name;
        std::string text;
        float haba, tate;
        Stroke box;          // at (100, 200)
        Glyph first;
        float tateAfter, x, y;
    } cases[] = {
        {"unset height", "1", 3, 0, {100, 200, 148, 218, Shape::FilledBox}, {"１", 116, 200}, 1, 148, 200},
        {"half a row", "1", 3, 0.5f, {100, 200, 148, 209, Shape::FilledBox}, {"１", 116, 195.5f}, 0.5f, 148, 195.5f},
        {"two rows", "1", 3, 2, {100, 200, 148, 236, Shape::FilledBox}, {"１", 116, 209}, 2, 148, 209},
        {"three characters in five cells", J("自然数"), 5, 1, {100, 200, 180, 218, Shape::FilledBox},
         {"自", 116, 200}, 1, 180, 200},
        // The blank is measured but not drawn, so the text starts half a cell further left.
        {"a blank", "1 2", 5, 1, {100, 200, 180, 218, Shape::FilledBox}, {"１", 116, 200}, 1, 180, 200},
        {"no blank", "12", 5, 1, {100, 200, 180, 218, Shape::FilledBox}, {"１", 124, 200}, 1, 180, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameAt(100, 200, c.haba, c.tate);
        drill.A_s = c.text;
        drill.DrawTextInCellBox();
        EXPECT_EQ(Strokes(), std::vector<Stroke>{c.box});
        ASSERT_FALSE(Glyphs().empty());
        EXPECT_EQ(Glyphs()[0], c.first);
        EXPECT_EQ(drill.TATE, c.tateAfter);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.Y, c.y);
    }
}

TEST_F(CellBox, MarksAreDrawnAsCharacters) {
    FrameAt(0, 100, 4, 1);
    drill.A_s = kBox + "1";
    drill.DrawTextInCellBox();
    EXPECT_EQ(Strokes().size(), 1u);  // its own box only
    EXPECT_EQ(Glyphs()[0].text, platform::ToUtf8(kBox));
}
