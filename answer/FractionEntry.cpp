// Stacked-fraction entry on the answer line: F1, the denominator under a placeholder bar,
// Enter, the numerator above it, Enter; then the fraction is drawn again centred.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

Drill::EditorStep Drill::StartFractionEntry() {
    EraseCursorDot();
    Y = AAY;
    AnswerLineGlyph bar;
    bar.x = X;
    bar.y = AAY;
    bar.text = kFractionMark + kFractionMark + kFractionMark;
    bar.nroot = NROOT;
    bar.jyou = JYOU;
    DrawAnswerGlyph(bar);
    FractionGlyphs.assign(1, bar);
    UBX = X;
    UB_s = "";
    FF = 3;
    Y = AAY + 12;
    return EditorStep::KeyLoop;
}

Drill::EditorStep Drill::TypeFractionPartCharacter(float row, std::string& part, float mode) {
    EraseCursorDot();
    AnswerLineGlyph glyph;
    glyph.x = X;
    glyph.y = AAY + row;
    glyph.text = I_s;
    // Inside a part only an ordinary root gets its overline while typed; a big root's comes
    // over the bar of the finished fraction.
    if (NROOT == 1 || NROOT == 11) glyph.overline = NROOT;
    glyph.nroot = NROOT;
    glyph.jyou = JYOU;
    glyph.rootBefore = RootBeforeKey;
    DrawAnswerGlyph(glyph);
    FractionGlyphs.push_back(glyph);
    // Every character of a part takes one cell, whatever was drawn.
    X = glyph.x + 16;
    Y = AAY + row;
    part += I_s;
    FF = mode;
    return EditorStep::KeyLoop;
}

Drill::EditorStep Drill::TypeDenominatorCharacter() { return TypeFractionPartCharacter(12, UB_s, 3); }

Drill::EditorStep Drill::TypeNumeratorCharacter() { return TypeFractionPartCharacter(-12, UC_s, 1); }

Drill::EditorStep Drill::BeginNumeratorEntry() {
    UC_s = "";
    FF = 1;
    X = UBX;
    Y = AAY - 12;
    return EditorStep::KeyLoop;
}

void Drill::EraseTypedFraction() {
    float left = UBX, top = AAY - 18, right = UBX, bottom = AAY + 30;
    for (const AnswerLineGlyph& glyph : FractionGlyphs) {
        left = std::min(left, glyph.left);
        top = std::min(top, glyph.top);
        right = std::max(right, glyph.right);
        bottom = std::max(bottom, glyph.bottom);
    }
    FractionGlyphs.clear();
    EraseAnswerArea(left, top, right, bottom);
}

Drill::EditorStep Drill::FinishFractionEntry() {
    EraseTypedFraction();
    AnswerLineGlyph fraction;
    fraction.x = UBX;
    fraction.y = AAY;
    fraction.text = UC_s + "/" + UB_s;
    fraction.stacked = true;
    fraction.nroot = NROOT;
    fraction.jyou = JYOU;
    fraction.inputLength = AINP_s.size();
    DrawAnswerGlyph(fraction);
    TypedGlyphs.push_back(fraction);
    AINP_s += kEndMark + UC_s + "/" + UB_s + kEndMark;
    X = XT;
    Y = AAY;
    FF = 2;
    return EditorStep::KeyLoop;
}
