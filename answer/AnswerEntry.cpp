// The answer line: one answer per attempt, typed after the label "答" and judged.
#include "shell/Drill.h"

using namespace platform;

void Drill::EnterAnswer() {
    // The clear key starts the whole answer again, label and all fields, on the same attempt.
    do {
        DrawAnswerLabel();
        KOTAE_SU1 = KOTAE_SU;
        AINP_s = "";
        AnswerLineEditor();
    } while (I_s == CHR(KeyCodeTable::kClear));
    A_s = AINP_s;
    RemoveEndMarks();
    AINP_s = A_s;
    CompareAnswer();
    AINP_s = "";
}

void Drill::DrawAnswerLabel() {
    XW = KAIX;
    YW = KAIY;
    // From 24 px above the row: a big root sign reaches that high. One typed into a numerator
    // reaches higher still, so what the last answer or an entry cleared by the clear key drew
    // goes glyph by glyph.
    LINE(XW, YW - 24, XW + 1120, YW + 54, 0, Shape::FilledBox);
    for (const auto* glyphs : {&AnsweredGlyphs, &TypedGlyphs, &FractionGlyphs})
        for (const AnswerLineGlyph& glyph : *glyphs)
            LINE(glyph.left, glyph.top, glyph.right, glyph.bottom, 0, Shape::FilledBox);
    AnsweredGlyphs.clear();
    TypedGlyphs.clear();
    FractionGlyphs.clear();
    FieldTextWiped = false;
    // A root left open by a cleared entry must not put overlines on the label.
    NROOT = 0;
    CCC1 = 15;
    // Every character of the label takes one cell, so "答 " and TANI_s(0) end exactly at XW.
    X = XW - 16 * static_cast<float>(KLEN(TANI_s[0]) + 2);
    Y = YW;
    AA_s = J("答 ") + TANI_s[0] + SPACE(10) + TANI_s[1];
    DrawFormula();
    X = XW + 16;
    Y = YW;
}
