// What the editor draws on the answer line, kept per field so that every erase can put back
// the neighbours it cut into, and Backspace can take back exactly what a key drew.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

namespace {

using Glyph = Drill::AnswerLineGlyph;

void Include(Glyph& glyph, float left, float top, float right, float bottom) {
    glyph.left = std::min(glyph.left, left);
    glyph.top = std::min(glyph.top, top);
    glyph.right = std::max(glyph.right, right);
    glyph.bottom = std::max(glyph.bottom, bottom);
}

bool Overlaps(const Glyph& glyph, float left, float top, float right, float bottom) {
    return glyph.left <= right && left <= glyph.right && glyph.top <= bottom && top <= glyph.bottom;
}

}  // namespace

void Drill::DrawAnswerGlyph(AnswerLineGlyph& glyph) {
    const float x = glyph.x, y = glyph.y;
    X = x;
    Y = y;
    NROOT = glyph.nroot;
    JYOU = glyph.jyou;
    A_s = glyph.text;
    if (glyph.stacked) {
        DrawStackedFraction();
        // From a raised first character above to the denominator below; a point or an
        // overline may reach past the bar's ends, a waiting big root sign further still: up
        // from the numerator, down from the denominator.
        const bool bigRoot = glyph.nroot == 22;
        glyph.left = x - 4;
        glyph.top = y - (bigRoot ? 36 : 16);
        glyph.right = std::max(XT, x + 16) + (bigRoot ? 16 : 8);
        glyph.bottom = y + (bigRoot ? 38 : 31);
        return;
    }

    if (glyph.overline == 1) {
        DrawRootOverline();
    } else if (glyph.overline == 11) {
        DrawRootOverlineStart();
        NROOT = 1;
    } else if (glyph.overline == 2) {
        DrawBigRootOverline();
    }
    DrawString();

    // The cells DrawString used, told by how far it moved the pen.
    const float advance = XT - x;
    glyph.left = x;
    glyph.top = y - 4;  // a single-byte glyph stands 4 px higher
    glyph.right = std::max(XT, x + 16) - 1;
    glyph.bottom = y + 15;
    if (advance == 0) {  // "．" reaches 4 px back into the cell before
        glyph.left = x - 4;
        glyph.right = x + 11;
    } else if (advance == 24) {  // the big root sign, 32 x 48 from 24 px above the row
        glyph.top = y - 24;
        glyph.right = x + 31;
        glyph.bottom = y + 23;
    }
    if (glyph.overline == 1) Include(glyph, x - 2, y + 2, x + 14, y + 2);
    if (glyph.overline == 11) Include(glyph, x + 8, y + 2, x + 24, y + 2);
    if (glyph.overline == 2) {
        const float from = (glyph.nroot == 22) ? x + 16 : x;
        Include(glyph, from, y - 14, from + 16, y - 12);
    }
}

void Drill::RedrawAnswerGlyph(AnswerLineGlyph glyph) {
    const float x = X, y = Y, xt = XT, nroot = NROOT, jyou = JYOU;
    const std::string a = A_s;
    DrawAnswerGlyph(glyph);
    X = x;
    Y = y;
    XT = xt;
    NROOT = nroot;
    JYOU = jyou;
    A_s = a;
}

void Drill::RedrawAnswerGlyphsIn(float left, float top, float right, float bottom) {
    for (const auto* glyphs : {&TypedGlyphs, &FractionGlyphs})
        for (const AnswerLineGlyph& glyph : *glyphs)
            if (Overlaps(glyph, left, top, right, bottom)) RedrawAnswerGlyph(glyph);
}

void Drill::EraseAnswerArea(float left, float top, float right, float bottom) {
    LINE(left, top, right, bottom, 0, Shape::FilledBox);
    RedrawAnswerGlyphsIn(left, top, right, bottom);
}

Drill::AnswerLineGlyph Drill::TakeBackAnswerGlyph(std::vector<AnswerLineGlyph>& glyphs) {
    const AnswerLineGlyph glyph = glyphs.back();
    glyphs.pop_back();
    EraseAnswerArea(glyph.left, glyph.top, glyph.right, glyph.bottom);
    // Taking back a root sign takes back the root it opened.
    if (!glyph.stacked && glyph.text == std::string(1, KeyCodeTable::kRoot)) NROOT = glyph.rootBefore;
    return glyph;
}

void Drill::DrawCursorDot() { CIRCLE(X + 8, Y + 8, 4, 15, 1, 0, 0, true); }

void Drill::EraseCursorDot() {
    CIRCLE(X + 8, Y + 8, 4, 0, 1, 0, 0, true);
    RedrawAnswerGlyphsIn(X + 4, Y + 4, X + 12, Y + 12);
}
