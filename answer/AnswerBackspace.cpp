// Backspace and Delete on the answer line: each takes back the last thing typed, from the
// typed text and from the screen alike.
#include "shell/Drill.h"

using namespace platform;

Drill::EditorStep Drill::HandleAnswerBackspace() {
    EraseCursorDot();
    // The special letter "Q" last in any of the typed texts ends the root state.
    if (RIGHT(AINP_s, 1) == "Q" || RIGHT(UB_s, 1) == "Q" || RIGHT(UC_s, 1) == "Q") NROOT = 0;
    if (FF != 2) return BackspaceInFraction();

    // A character, or a whole finished fraction, goes; the pen goes back to where it began.
    if (TypedGlyphs.empty()) {
        AINP_s = "";
    } else {
        const AnswerLineGlyph glyph = TakeBackAnswerGlyph(TypedGlyphs);
        K1 = static_cast<float>(LEN(AINP_s));
        AINP_s = LEFT(AINP_s, static_cast<int>(glyph.inputLength));
        X = glyph.x;
    }
    if (AINP_s.empty()) return EditorStep::Restart;
    return EditorStep::KeyLoop;
}

Drill::EditorStep Drill::BackspaceInFraction() {
    if (FF == 1) {
        // An empty numerator steps back to the end of the denominator, which is open again:
        // its end mark goes, and the root state is the one it was ended with.
        if (UC_s.empty()) {
            if (RIGHT(UB_s, 1) == kEndMark) UB_s = LEFT(UB_s, LEN(UB_s) - 1);
            NROOT = DenominatorEndRoot;
            FF = 3;
            X = UBXO;
            Y = AAY + 14;
            return EditorStep::KeyLoop;
        }
        X = TakeBackAnswerGlyph(FractionGlyphs).x;
        Y = AAY - 12;
        K1 = static_cast<float>(LEN(UC_s));
        UC_s = LEFT(UC_s, static_cast<int>(K1) - 1);
        return EditorStep::KeyLoop;
    }

    if (UB_s.empty()) {
        // Nothing left of the fraction: it is cancelled, the typed text as before the F1 key.
        EraseTypedFraction();
        FF = 2;
        X = UBX;
        Y = AAY;
        return EditorStep::KeyLoop;
    }
    X = TakeBackAnswerGlyph(FractionGlyphs).x;
    Y = AAY + 14;
    K1 = static_cast<float>(LEN(UB_s));
    UB_s = LEFT(UB_s, static_cast<int>(K1) - 1);
    return EditorStep::KeyLoop;
}
