// Evrasse problem 7: a-b*c with a from -10 to -2, b from -7 to -2 and c 2 or 3; the product
// first, and subtracting the negative product is adding its absolute value.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a, drawn again alone while it repeats the previous problem's first number; T(2) = b,
// T(3) = c, T(4) the product, T(5) its opposite, T(6) the answer. a shows plain, c bare, the
// answer as typed.
void Evrasse::EvrasseProblem07NumbersAndKey() {
    do {
        T[1] = -Draw(9, 2);
    } while (T[1] == FMAESU);
    FMAESU = T[1];
    T[2] = -Draw(6, 2);
    T[3] = Draw(2, 2);
    T[4] = T[2] * T[3];
    T[5] = -T[4];
    T[6] = T[1] + T[5];
    NumbersToStrings();
    DecorateSignedTexts(2, 26);
    CleanTexts({3, 6});
    FillOneFieldAnswerKey(T_s[6], T[6], EvrasseAlternative::Empty);
}

std::string Evrasse::EvrasseProblem07Exercise() { return J("① ") + T_s[1] + "-" + T_s[2] + "*" + T_s[3]; }

Drill::Place Evrasse::EvrasseProblem07SetUp() {
    BeginSetUp(7, 48, 63, 640, 144);
    EvrasseProblem07NumbersAndKey();
    DrawAt(15, 96, 81, J("次の計算をしなさい。"));
    DrawAt(13, 96, 108, EvrasseProblem07Exercise());
    return EndSetUp();
}

// The rule, and the exercise again with a under the column where the rows below begin.
void Evrasse::EvrasseProblem07Stage1() {
    DrawAt(11, 96, 180, J("かけ算、割り算から先に計算します。"));
    DrawAt(15, 48, 216, EvrasseProblem07Exercise());
}

void Evrasse::EvrasseProblem07Stage2() { DrawAt(15, 64, 252, "=" + T_s[1] + "-" + T_s[4]); }

void Evrasse::EvrasseProblem07Stage3() {
    DrawAt(15, 64, 288, "=" + T_s[1] + T_s[5]);
    DrawAt(13, 64, 324, "=" + T_s[6]);
}
