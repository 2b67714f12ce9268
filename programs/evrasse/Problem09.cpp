// Evrasse problem 9: a*b-c/d with a from -8 to -2, b from 2 to 7, d 2 or 3 and c a negative
// multiple of d; the answer may be negative, zero or positive.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a and T(2) = b, drawn again together while a repeats the previous problem's first
// number; T(3) = c, T(4) = d, T(5) the product, T(6) the quotient, T(7) its opposite, T(8) the
// answer. a and the product show plain, b and d bare, c and the quotient in brackets.
void Evrasse::EvrasseProblem09NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] {
        T[1] = -Draw(7, 2);
        T[2] = Draw(6, 2);
    });
    T[3] = -Draw(6, 2);
    T[4] = Draw(2, 2);
    T[3] = T[3] * T[4];
    T[5] = T[1] * T[2];
    T[6] = T[3] / T[4];
    T[7] = -T[6];
    T[8] = T[5] + T[7];
    NumbersToStrings();
    DecorateSignedTexts(2, 20);
    CleanTexts({2, 4}, &Drill::StripPlusSigns);
    CleanTexts({5, 8});
    FillEvrasseAnswerKey(T_s[8], T[8]);
}

std::string Evrasse::EvrasseProblem09Exercise() {
    return J("① ") + T_s[1] + "*" + T_s[2] + "-" + T_s[3] + "/" + T_s[4];
}

Drill::Place Evrasse::EvrasseProblem09SetUp() {
    BeginSetUp(9, 48, 63, 400, 144);
    EvrasseProblem09NumbersAndKey();
    return EndSetUpWithExercise(64, EvrasseProblem09Exercise());
}

void Evrasse::EvrasseProblem09Stage1() {
    DrawProductsFirstRule(false);
    DrawExerciseCopy(0, EvrasseProblem09Exercise());
}

void Evrasse::EvrasseProblem09Stage2() { DrawWorkingRow(0, 1, T_s[5] + "-" + T_s[6]); }

void Evrasse::EvrasseProblem09Stage3() {
    DrawWorkingRow(0, 2, T_s[5] + T_s[7]);
    DrawResultRow(0, 3, T_s[8]);
}
