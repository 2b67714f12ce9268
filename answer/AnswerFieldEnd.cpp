// The end of an answer field: the text behind it, the field's typed text kept, and with
// several fields a small circle or cross for each one.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

namespace {

// The small circle or cross of each field. Colour 8 is the dark navy fill of the number badge
// (the text colours on it need that), too dark to see as a thin line on the black answer line, so
// the marks take the colour of the big result mark instead.
constexpr int kFieldMarkColour = 5;

}  // namespace

Drill::EditorStep Drill::FinishAnswerField() {
    // The answer key block has room for five fields.
    const int k = std::clamp(static_cast<int>(KOTAE_SU - KOTAE_SU1 + 1), 1, 5);
    XW_a[k] = X;
    YW_a[k] = Y;
    EraseAnswerArea(X, Y - 16, X + 1120, Y + 54);
    AA_s = TANI_s[k];
    DrawFormula();
    const float afterText = X;
    X = X + 160;
    AA_s = TANI_s[k + 1];
    DrawFormula();
    X = afterText;  // the next field is typed right after TANI_s(k)

    A_s = AINP_s;
    RemoveEndMarks();
    AINP_s = A_s;
    KKAI_s[k] = AINP_s;
    AINP_s = "";
    AnsweredGlyphs.insert(AnsweredGlyphs.end(), TypedGlyphs.begin(), TypedGlyphs.end());
    TypedGlyphs.clear();
    FieldTextWiped = false;

    if (KOTAE_SU > 1) {
        if (AnswerFieldRight(k)) {
            CIRCLE(XW_a[k] - 8, YW_a[k] + 9, 15, kFieldMarkColour);
            KKAI_s[k] = TKAI_s[k][1];
        } else {
            LINE(XW_a[k] - 16, YW_a[k], XW_a[k] + 16, YW_a[k] + 27, kFieldMarkColour);
            LINE(XW_a[k] - 16, YW_a[k] + 27, XW_a[k] + 16, YW_a[k], kFieldMarkColour);
        }
    }

    if (KOTAE_SU1 <= 1 || k == 5) {
        I_s = "";
        AINP_s = KKAI_s[1] + KKAI_s[2] + KKAI_s[3] + KKAI_s[4] + KKAI_s[5];
        return EditorStep::Return;
    }
    KOTAE_SU1 = KOTAE_SU1 - 1;
    XW = X;
    YW = Y;
    return EditorStep::KeyLoop;
}
