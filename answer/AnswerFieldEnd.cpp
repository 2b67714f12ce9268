// The end of an answer field: the text behind it, the field's typed text kept, and with
// several fields a small circle or cross for each one.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "shell/Drill.h"

using namespace platform;

namespace {

// The small circle or cross of each field. Colour 8 is the dark navy fill of the number badge
// (the text colours on it need that), too dark to see as a thin line on the black answer line, so
// the marks take the colour of the big result mark instead.
constexpr int kFieldMarkColour = 5;

// Stands between a stacked fraction and a number typed against it. The editor cannot type it and
// no accepted answer holds it, so such a text never matches.
constexpr char kNumberBreak = '\x1F';

bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The character the learner sees next to the end mark at i, on the side step (-1 or +1) points
// to: end marks take no room, so they are looked past. A blank when there is none.
char SeenBeside(const std::string& typed, size_t i, int step) {
    for (auto j = static_cast<std::ptrdiff_t>(i) + step; j >= 0 && j < std::ssize(typed); j += step)
        if (typed[static_cast<size_t>(j)] != Drill::kEndMark[0]) return typed[static_cast<size_t>(j)];
    return ' ';
}

// The typed text keeps apart what the learner sees apart: with its end marks simply removed, 1
// beside a stacked 3/7 would read as the improper fraction 13/7, and 4/22 followed by 1 as 4/221.
// So where a fraction meets a digit or a decimal point on the outside, a break stays; a sign
// before a fraction, or a fraction alone, leaves the text as it was. The editor stores a fraction
// with four end marks: one before the numerator, one after it, two after the denominator.
std::string KeepFractionsApart(const std::string& typed) {
    std::string kept;
    int marks = 0;  // of the fraction being copied
    for (size_t i = 0; i < typed.size(); ++i) {
        const bool isMark = typed[i] == Drill::kEndMark[0];
        if (isMark) ++marks;
        const bool opens = isMark && marks == 1, closes = isMark && marks == 4;
        // Between two fractions one break is enough.
        if (opens && IsNumberCharacter(SeenBeside(typed, i, -1)) && kept.back() != kNumberBreak)
            kept += kNumberBreak;
        kept += typed[i];
        if (closes) {
            marks = 0;
            if (IsNumberCharacter(SeenBeside(typed, i, +1))) kept += kNumberBreak;
        }
    }
    return kept;
}

// Goes before a character drawn raised. The editor cannot type it and no accepted answer holds
// it, so a text with an exponent never matches.
constexpr char kRaisedMark = '\x1E';

// The exponent key itself is not stored, so with nothing more 2 with a raised 7 (2 to the 7th)
// would read as 27. The items on the line tell which characters were drawn raised, and each such
// character keeps a mark before it. A finished fraction is drawn afresh with plain parts, whatever
// was raised while they were typed; only an exponent key just before the Enter that finished it
// raises the first character of its numerator.
std::string MarkRaisedCharacters(const std::string& typed, const std::vector<Drill::AnswerLineGlyph>& items) {
    std::string marked;
    size_t copied = 0;
    for (const Drill::AnswerLineGlyph& item : items) {
        if (item.jyou != 1) continue;
        size_t at = item.inputLength;
        if (item.stacked) {
            // Its text is numerator, "/", denominator, with end marks that take no room.
            const size_t first = item.text.find_first_not_of(Drill::kEndMark);
            if (first == std::string::npos || item.text[first] == '/') continue;  // an empty numerator
            at += 1;  // past the end mark that opens the fraction
        }
        marked.append(typed, copied, at - copied);
        marked += kRaisedMark;
        copied = at;
    }
    return marked.append(typed, copied);
}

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

    A_s = KeepFractionsApart(MarkRaisedCharacters(AINP_s, TypedGlyphs));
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
