// Dorvik's framed text boxes: sizes fitted to the text, the text's place, the pen they leave,
// the shapes on recorded calls and pixels, and the box mark of DrawFormula.
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

const std::string kFraction = "\xC0";  // "ﾀ"
const std::string kBox = "\xDC";       // "ﾜ"

// "|" stands for the fraction mark.
std::string Marked(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '|' ? kFraction : std::string(1, c);
    return out;
}

}  // namespace

class DorvikBoxesTest : public DorvikTest {
protected:
    // Sets the shape's text, corner, size and colours (text 13, outline 15, inside fill).
    void Shape(const std::string& text, float x, float y, float haba, float tate, float fill = 5) {
        calls.clear();
        d.A_s = text;
        d.X = x;
        d.Y = y;
        d.HABA = haba;
        d.TATE = tate;
        d.CCC1 = 13;
        d.CCC2 = 15;
        d.CCC3 = fill;
    }
    std::vector<DrawCall> Of(DrawCall::Kind kind) const {
        std::vector<DrawCall> found;
        for (const DrawCall& c : calls)
            if (c.kind == kind && !(kind == DrawCall::Symbol && c.text.empty())) found.push_back(c);
        return found;
    }
};

TEST_F(DorvikBoxesTest, BoxesGrowToFitTheirTextAndCentreIt) {
    struct Case {
        std::string text;  // "|" for the fraction mark
        float haba, tate;
        float habaAfter, tateAfter, lt;
        float glyphX, glyphY;  // the first glyph; the box at (768, 90); -1 for none
        const char* first;
    };
    const std::vector<Case> cases = {
        // A subtracted term -12: three cells fill the 48-pixel box, the row 7 pixels down.
        {"-12", 48, 32, 48, 32, 3, 768, 97, "－"},
        {"+7", 48, 32, 48, 32, 2, 776, 97, "＋"},
        {J("問１"), 80, 18, 80, 18, 2, 792, 90, "問"},
        {J("問5"), 80, 18, 80, 18, 2, 792, 90, "問"},
        // Wider than the box: one cell more than the text; exactly as wide: kept.
        {"1234", 48, 32, 80, 32, 4, 776, 97, "１"},
        {"12345", 80, 18, 80, 18, 5, 768, 90, "１"},
        {"123456", 80, 18, 112, 18, 6, 776, 90, "１"},
        // Too low a box is raised to 16 and its text stands a pixel above it.
        {"7", 48, 10, 48, 16, 1, 784, 89, "７"},
        // An empty text keeps the box as it is and draws none.
        {"", 48, 32, 48, 32, 0, -1, -1, ""},
        {"", 48, 10, 48, 10, 0, -1, -1, ""},
        // A fraction counts its wider part and makes the box 32 high, unless it is 30 already.
        {Marked("2+|13/5|"), 48, 18, 80, 32, 4, 776, 97, "２"},
        {Marked("|1/2|"), 48, 30, 48, 30, 1, -1, -1, ""},
        // "=" takes no width in the measure, though it is drawn.
        {"1=2", 48, 32, 48, 32, 2, 776, 97, "１"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text) + " in " + std::to_string(c.haba) + " x " + std::to_string(c.tate));
        Shape(c.text, 768, 90, c.haba, c.tate);
        d.DrawFormulaInBox();
        EXPECT_EQ(d.HABA, c.habaAfter);
        EXPECT_EQ(d.TATE, c.tateAfter);
        EXPECT_EQ(d.LT, c.lt);
        EXPECT_EQ(d.X, 768 + c.habaAfter);
        EXPECT_EQ(d.Y, 90);
        EXPECT_EQ(d.AA_s, "");
        const std::vector<DrawCall> boxes = Of(DrawCall::Line);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].shape, platform::Shape::FilledBox);
        EXPECT_EQ(boxes[0].x1, 768);
        EXPECT_EQ(boxes[0].y1, 90);
        EXPECT_EQ(boxes[0].x2, 768 + c.habaAfter);
        EXPECT_EQ(boxes[0].y2, 90 + c.tateAfter);
        EXPECT_EQ(boxes[0].colour, 15);
        EXPECT_EQ(boxes[0].fill, 5);
        const std::vector<DrawCall> glyphs = Of(DrawCall::Symbol);
        EXPECT_EQ(glyphs.empty(), c.lt == 0);
        if (c.glyphX < 0) continue;
        ASSERT_FALSE(glyphs.empty());
        EXPECT_EQ(glyphs[0].x1, c.glyphX);
        EXPECT_EQ(glyphs[0].y1, c.glyphY);
        EXPECT_EQ(glyphs[0].colour, 13);
        EXPECT_EQ(ToUtf8(glyphs[0].text), c.first);
    }
}

TEST_F(DorvikBoxesTest, MeasureCountsAFractionByItsWiderPart) {
    const std::vector<std::pair<std::string, float>> cases = {
        {"|1/12|+|5/6|", 4}, {"-|3/7|", 2}, {"|13/5|", 2}, {"^2|1/2|=", 2}, {"|1/2|34", 3},
        // Marks without a partner: each pass takes one, so the measure ends.
        {"|12", 2}, {"1|2", 2}, {"12|", 2}, {"|", 0}, {"|||", 0}, {"|1/2", 2}, {"|12|3/4|5", 4},
    };
    for (const auto& [text, width] : cases) {
        d.A_s = Marked(text);
        d.LT = 0;
        d.MeasureMarkupWidth();
        EXPECT_EQ(d.LT, width) << text;
    }
    // The width adds to what LT holds; A_s is left with the rest after the last fraction.
    d.A_s = Marked("|1/2|+3");
    d.LT = 5;
    d.MeasureMarkupWidth();
    EXPECT_EQ(d.LT, 8);
    EXPECT_EQ(d.A_s, "+3");
}

// The corner square of a subtracted term's box: cut to the background above its rising
// diagonal, the other sign's colour below it; the text goes over both.
TEST_F(DorvikBoxesTest, CornerBoxCutsAndColoursItsCorner) {
    struct Case {
        float fill, tate;
        int corner;
        float side;
    };
    const std::vector<Case> cases = {{3, 32, 5, 14}, {5, 32, 3, 14}, {0, 32, 3, 14}, {3, 18, 5, 8}, {5, 19, 3, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE("fill " + std::to_string(c.fill) + ", height " + std::to_string(c.tate));
        d.canvas.Cls();
        Shape("", 200, 300, 48, c.tate, c.fill);
        d.DrawFormulaInCornerBox();
        EXPECT_EQ(d.N2, c.side);
        EXPECT_EQ(d.CCC4, c.corner);
        EXPECT_EQ(d.X, 248);
        EXPECT_EQ(d.Y, 300);
        const int s = static_cast<int>(c.side);
        EXPECT_EQ(d.canvas.At(201, 301), 0) << "corner not cut";
        EXPECT_EQ(d.canvas.At(202, 300), 0) << "outline left in the cut";
        EXPECT_EQ(d.canvas.At(200, 302), 0) << "outline left in the cut";
        EXPECT_EQ(d.canvas.At(200 + s - 2, 300 + s - 2), c.corner);
        EXPECT_EQ(d.canvas.At(200 + s + 3, 300), 15) << "outline beyond the corner";
        EXPECT_EQ(d.canvas.At(200, 300 + s + 3), 15) << "outline beyond the corner";
        EXPECT_EQ(d.canvas.At(200 + s + 3, 300 + s + 3), c.fill);
    }
    // A text reaching into the corner is drawn after the triangles.
    Shape("-12", 200, 300, 48, 32, 3);
    d.DrawFormulaInCornerBox();
    ASSERT_EQ(Of(DrawCall::Connect).size(), 2u);
    EXPECT_EQ(calls.back().kind, DrawCall::Symbol);
    EXPECT_EQ(Of(DrawCall::Symbol)[0].x1, 200);
}

TEST_F(DorvikBoxesTest, HexagonAndEllipseFitTheTextAlike) {
    Shape("1234", 100, 200, 48, 32, 3);
    d.DrawFormulaInHexagon();
    std::vector<DrawCall> shapes = Of(DrawCall::Connect);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].x1, 100);
    EXPECT_EQ(shapes[0].y1, 216);
    EXPECT_EQ(shapes[0].x2, 100);  // closed: back at the start
    EXPECT_EQ(shapes[0].y2, 216);
    EXPECT_EQ(shapes[0].colour, 15);
    EXPECT_EQ(shapes[0].fill, 3);
    EXPECT_TRUE(shapes[0].filled);
    EXPECT_EQ(d.canvas.At(101, 201), 0) << "the pointed end is not cut";
    EXPECT_EQ(d.canvas.At(140, 202), 3);
    EXPECT_EQ(d.X, 180);
    EXPECT_EQ(Of(DrawCall::Symbol)[0].x1, 108);

    Shape("1234", 100, 200, 48, 32, 3);
    d.DrawFormulaInEllipse();
    shapes = Of(DrawCall::Circle);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].x1, 140);
    EXPECT_EQ(shapes[0].y1, 216);
    EXPECT_EQ(shapes[0].x2, 40);
    EXPECT_FLOAT_EQ(shapes[0].y2, 0.4f);
    EXPECT_EQ(shapes[0].fill, 3);
    EXPECT_EQ(d.X, 180);

    // An empty text in an ellipse of no width: no shape, and the pen stays.
    Shape("", 100, 200, 0, 32, 3);
    d.DrawFormulaInEllipse();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(d.X, 100);
    EXPECT_EQ(d.Y, 200);
}

// A boxed character of a display text goes to Dorvik's box, which widens to fit it, and the
// text goes on after the box.
TEST_F(DorvikBoxesTest, BoxMarkUsesDorviksBoxAndKeepsTheRest) {
    Shape("", 100, 200, 0, 18, 6);
    d.AA_s = "1" + kBox + "5+2";
    d.DrawFormula();
    const std::vector<DrawCall> boxes = Of(DrawCall::Line);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 116);
    EXPECT_EQ(boxes[0].x2, 148);
    EXPECT_EQ(boxes[0].y2, 218);
    ExpectOnScreen({{100, 200, 13, "１"}, {124, 200, 13, "５"}, {148, 200, 13, "＋２"}});
    EXPECT_EQ(d.X, 180);
    EXPECT_EQ(d.AA_s, "");
}

// Code that knows only the drill library still gets Dorvik's box and ellipse, which grow to fit
// the text; the library's would stay 48 wide.
TEST_F(DorvikBoxesTest, LibraryCallersGetDorviksShapes) {
    Drill& library = d;
    Shape("1234", 100, 200, 48, 32, 3);
    library.DrawFormulaInBox();
    EXPECT_EQ(d.HABA, 80);
    EXPECT_EQ(d.X, 180);
    Shape("1234", 100, 200, 48, 32, 3);
    library.DrawFormulaInEllipse();
    EXPECT_EQ(d.HABA, 80);
    EXPECT_EQ(d.X, 180);
}
