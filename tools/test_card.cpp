// Draws a test card of the canvas, the palette and the glyphs and saves it as a PNG, for checking
// by eye that colours, glyphs at every scale and the drawing operations come out right.
//
// Usage: test_card [out.png]   (default test_card.png)
#include <cstdio>
#include <string>

#include "platform/Canvas.h"
#include "platform/Png.h"
#include "platform/Text.h"

using namespace platform;

namespace {

std::string PrintableAscii(char from, char to) {
    std::string s;
    for (char c = from; c <= to; ++c) s += c;
    return s;
}

void DrawColours(Canvas& canvas) {
    for (int colour = 0; colour < 16; ++colour) {
        const float x = 8 + colour * 78.0f;
        canvas.Line(x, 4, x + 70, 28, 7, Shape::FilledBox, kSolid, colour);
        canvas.Symbol(x + 27, 30, 1, 1, 15, STR(float(colour)));
    }
}

// The texts every scale must show, the ASCII split where a line would leave the canvas.
void DrawTexts(Canvas& canvas, float top, float sx, float sy) {
    const float line = 16 * sy + 2, cell = 16 * sx;
    canvas.Symbol(8, top, sx, sy, 13, J("次の計算をしなさい。"));
    canvas.Symbol(8 + 11 * cell, top, sx, sy, 15, J("①②③④"));
    canvas.Symbol(8 + 16 * cell, top, sx, sy, 11, J("ﾀﾝﾜ"));
    canvas.Symbol(8, top + line, sx, sy, 7, J("（－３）＋（＋４）"));
    canvas.Symbol(8 + 10 * cell, top + line, sx, sy, 14, J("√≦≧×÷±π∠°△―∽≡χΑ"));
    if (sx == 1) {
        canvas.Symbol(8, top + 2 * line, sx, sy, 12, PrintableAscii(' ', '~'));
    } else {
        canvas.Symbol(8, top + 2 * line, sx, sy, 12, PrintableAscii(' ', 'O'));
        canvas.Symbol(8, top + 3 * line, sx, sy, 12, PrintableAscii('P', '~'));
    }
}

void DrawShapes(Canvas& canvas) {
    const float left = 900;
    canvas.Symbol(left, 170, 1, 1, 11, "lines: solid, dotted");
    canvas.Line(left, 192, left + 360, 192, 15);
    canvas.Line(left, 200, left + 360, 200, 10, Shape::Line, kDotted);
    canvas.Line(left, 210, left + 360, 250, 6);
    canvas.Line(left, 250, left + 360, 210, 12, Shape::Line, kDotted);

    canvas.Line(left, 262, left + 100, 322, 3, Shape::Box);
    canvas.Line(left + 120, 262, left + 220, 322, 5, Shape::FilledBox);
    canvas.Line(left + 240, 262, left + 360, 322, 13, Shape::FilledBox, kSolid, 2);
    canvas.Line(left + 250, 272, left + 350, 312, 10, Shape::Box, kDotted);

    canvas.Circle(left + 40, 380, 36, 15);
    canvas.Circle(left + 130, 380, 45, 9, 0.6f);
    canvas.Circle(left + 220, 380, 36, 13, 1, 0, 0, true, 4);
    canvas.Circle(left + 320, 380, 36, 6, 1, 0.75f, 0.125f);  // arc from straight up to lower right
    canvas.Circle(left + 320, 380, 24, 14, 1, 0.75f, 0.125f);
    canvas.Circle(left + 40, 470, 36, 15, 1, 0.5f, 0.875f, true, 3);  // sector, left to upper right
    canvas.Circle(left + 120, 470, 4, 11, 1, 0, 0, true);
    canvas.Circle(left + 140, 470, 2, 11, 1, 0, 0, true);
    canvas.Circle(left + 155, 470, 0.5f, 11, 1, 0, 0, true);
    canvas.Connect(left + 180, 470, {{50, 36}, {50, -36}, {-50, -36}}, 15, true, 5);   // diamond
    canvas.Connect(left + 300, 440, {{60, 0}, {-30, 60}}, 12, true, 1);              // triangle
}

// Text-on-fill pairs the drills draw.
void DrawPairs(Canvas& canvas) {
    struct Pair {
        int text, fill;
    } pairs[] = {{7, 2}, {13, 2}, {15, 2}, {5, 8}, {7, 8}, {9, 4}, {13, 4}, {13, 10}, {13, 3}, {13, 5}};
    float x = 8;
    for (const Pair& p : pairs) {
        canvas.Line(x, 530, x + 112, 556, p.fill == 8 ? 13 : p.fill, Shape::FilledBox, kSolid, p.fill);
        canvas.Symbol(x + 8, 535, 1, 1, p.text, J("文字") + STR(float(p.text)) + " /" + STR(float(p.fill)));
        x += 124;
    }
}

void DrawTextLayer(Canvas& canvas) {
    canvas.Line(8, 580, 500, 640, 2, Shape::FilledBox);
    canvas.Color(15);
    canvas.Locate(2, 37);
    canvas.Print(J("テキスト層：空白は透明 ①") + "    ABC");
    canvas.Locate(2, 38);
    canvas.PrintUsing("##", 7);
    canvas.Locate(6, 38);
    canvas.PrintUsing("##", 12);
    canvas.Locate(10, 38);
    canvas.PrintUsing("##", 123);
    canvas.Symbol(8, 660, 1, 1, 7, J("分数の線はつながる：――――――"));
    canvas.Symbol(8, 690, 1, 1, 7, std::string("no glyph: \x85\x40 \x80 end"));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "test_card.png";
    Canvas canvas;
    DrawColours(canvas);
    canvas.Symbol(8, 46, 1, 1, 11, "scale 1");
    DrawTexts(canvas, 64, 1, 1);
    canvas.Symbol(8, 126, 1, 1, 11, "scale 2x2");
    DrawTexts(canvas, 144, 2, 2);
    canvas.Symbol(8, 284, 1, 1, 11, "scale 2x3");
    DrawTexts(canvas, 302, 2, 3);
    DrawShapes(canvas);
    DrawPairs(canvas);
    DrawTextLayer(canvas);
    if (!SavePng(canvas, path)) {
        std::fprintf(stderr, "test_card: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
