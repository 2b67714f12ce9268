// The answer line editor: its start, key loop, key classification, plain typing and Enter.
// Every step returns where the editor goes next; AnswerLineEditor runs them in one loop.
#include "shell/Drill.h"

using namespace platform;

namespace {

using Keys = Drill::KeyCodeTable;

// Typing stops at the line's end, or once the field holds as many items as half cells fit from
// its first cell to that end: nothing a key draws is narrower, except the decimal point, which
// takes no room, so the pen alone would not stop a field of points between root signs.
// Backspace, Enter and the clear key still act.
constexpr float kLineEnd = 1120;
constexpr size_t kMostTypedItems = static_cast<size_t>((kLineEnd - 496) / 8);

bool IsKey(const std::string& key, char code) { return key.size() == 1 && key[0] == code; }

// A key from "!" to "~", byte values compared unsigned.
bool IsTypedKey(const std::string& key) {
    if (key.size() != 1) return false;
    const auto byte = static_cast<unsigned char>(key[0]);
    return byte >= static_cast<unsigned char>(Keys::kFirstTyped) &&
           byte <= static_cast<unsigned char>(Keys::kLastTyped);
}

// A point typed right after a point of the same part would be drawn on it: on the line a point
// takes no room, and none either when a finished fraction draws its parts. It is ignored, as a key
// at the line's end is, so the answer never holds a point the learner cannot see. On the line a
// point drawn raised takes a cell of its own, so it stands apart from a point on either side.
bool PointLandsOnPoint(const Drill& d) {
    if (d.I_s != ".") return false;
    if (d.FF == 1) return RIGHT(d.UC_s, 1) == ".";
    if (d.FF == 3) return RIGHT(d.UB_s, 1) == ".";
    if (d.JYOU == 1 || d.TypedGlyphs.empty()) return false;
    const Drill::AnswerLineGlyph& last = d.TypedGlyphs.back();
    return !last.stacked && last.text == "." && last.jyou != 1;
}

}  // namespace

void Drill::AnswerLineEditor() {
    AAY = Y;
    CCC1 = 15;
    EditorStep step = EditorStep::Restart;
    while (step != EditorStep::Return)
        step = (step == EditorStep::Restart) ? RestartAnswerLine() : AnswerKeyLoop();
}

Drill::EditorStep Drill::RestartAnswerLine() {
    AAY = Y;
    NROOT = 0;
    A_s = "";
    FF = 2;
    return EditorStep::KeyLoop;
}

Drill::EditorStep Drill::AnswerKeyLoop() {
    // Once the typing reaches the text behind the field, that text goes. The pen can step past
    // the exact place (a root sign takes half a cell), so reaching or passing it counts.
    if (!FieldTextWiped && X >= XW + 160) {
        EraseAnswerArea(X, Y - 16, X + 960, Y + 54);
        FieldTextWiped = true;
    }
    do {
        I_s = BlinkCursorForKey([this] { DrawCursorDot(); }, [this] { EraseCursorDot(); });
    } while (I_s.empty());
    if (IsKey(I_s, Keys::kClear)) {
        AINP_s = "";
        return EditorStep::Return;
    }
    if (IsTypedKey(I_s) && (X >= kLineEnd || TypedGlyphs.size() >= kMostTypedItems)) return EditorStep::KeyLoop;
    if (PointLandsOnPoint(*this)) return EditorStep::KeyLoop;
    if (IsKey(I_s, Keys::kFraction) && FF == 2) return StartFractionEntry();
    RootBeforeKey = NROOT;
    if (IsKey(I_s, Keys::kRoot)) NROOT = 11;
    if (IsKey(I_s, Keys::kBigRoot)) {
        NROOT = 22;
        I_s = std::string(1, Keys::kRoot);
    }
    return ClassifyAnswerKey();
}

Drill::EditorStep Drill::ClassifyAnswerKey() {
    if (IsKey(I_s, Keys::kExponent)) {
        JYOU = 1;
        return EditorStep::KeyLoop;
    }
    if (IsKey(I_s, Keys::kEnter)) return HandleAnswerEnter();
    if (IsKey(I_s, Keys::kBackspace) || IsKey(I_s, Keys::kDelete)) return HandleAnswerBackspace();
    FlagSpecialLetter();
    if (FKIG == 1 || IsTypedKey(I_s)) {
        if (FF == 1) return TypeNumeratorCharacter();
        if (FF == 3) return TypeDenominatorCharacter();
        return TypeAnswerCharacter();
    }
    return EditorStep::KeyLoop;
}

void Drill::FlagSpecialLetter() {
    static const char* const kSpecialLetters[] = {"Q", "W", "E", "R", "T", "@", "I", "[", "]", "S"};
    FKIG = 0;
    for (const char* letter : kSpecialLetters) {
        if (I_s == letter) {
            FKIG = 1;
            return;
        }
    }
}

Drill::EditorStep Drill::TypeAnswerCharacter() {
    EraseCursorDot();
    AnswerLineGlyph glyph;
    glyph.x = X;
    glyph.y = AAY;
    glyph.text = I_s;
    if (NROOT == 1 || NROOT == 11)
        glyph.overline = NROOT;
    else if (NROOT == 2 || NROOT == 22)
        glyph.overline = 2;
    glyph.nroot = NROOT;
    glyph.jyou = JYOU;
    glyph.rootBefore = RootBeforeKey;
    glyph.inputLength = AINP_s.size();
    DrawAnswerGlyph(glyph);
    TypedGlyphs.push_back(glyph);
    // The pen follows what was drawn: a decimal point takes no room, a root sign half a cell.
    X = XT;
    Y = AAY;
    AINP_s += I_s;
    FF = 2;
    return EditorStep::KeyLoop;
}

Drill::EditorStep Drill::HandleAnswerEnter() {
    EraseCursorDot();
    if (FF == 2 && AINP_s.empty()) return EditorStep::KeyLoop;
    if (FF == 2 && NROOT == 0) return FinishAnswerField();
    if (NROOT == 1) {
        NROOT = 0;
        return EditorStep::KeyLoop;
    }
    if (FF == 2) {
        // A big root, open or still waiting for its sign, closes like any other root: the
        // answer ends only through the end of its field.
        NROOT = 0;
        return EditorStep::KeyLoop;
    }
    if (FF == 3) {
        UB_s += kEndMark;
        UBXO = X;
        DenominatorEndRoot = NROOT;
        return BeginNumeratorEntry();
    }
    UC_s += kEndMark;
    return FinishFractionEntry();
}
