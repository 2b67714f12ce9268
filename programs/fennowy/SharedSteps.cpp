// Steps that every Fennowy set-up takes: the opening with the frame, the instruction and the
// exercise, and the one-field answer key with its alternative form; and the bars of "―" that the
// column products and the long divisions draw.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

// Every problem has the same exercise frame.
void Fennowy::BeginFennowySetUp(float n) { BeginSetUp(n, 48, 63, 400, 126); }

void Fennowy::DrawFennowyExercise(const std::string& exercise) {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, exercise);
}

// The answer T$(answer) in one field after "答" and the label, its alternative form
// (FennowySecondForm) also the second answer unless that is None.
void Fennowy::FillFennowyAnswerKey(int answer, FennowySecondForm form, SecondAnswer second, const char* label) {
    std::string alternative;
    if (form == FennowySecondForm::Normalized) {
        A_s = T_s[answer];
        NormalizeAnswerKey();
        alternative = A_s;
    } else if (form == FennowySecondForm::PlusSign && T[answer] > 0) {
        alternative = "+" + T_s[answer];
    }
    FillOneFieldAnswerKey(J(label), T_s[answer], alternative, second);
}

// A bar of that many cells "―" from (x, y) in colour 15. It goes through DrawString, which draws
// "ﾀ" as a bar cell where DrawFormula would begin a fraction.
void Fennowy::DrawFennowyBar(float x, float y, int cells) {
    A_s = "";
    for (I = 1; I <= static_cast<float>(cells); I = I + 1) A_s += kFractionMark;
    CCC1 = 15;
    X = x;
    Y = y;
    DrawString();
}
