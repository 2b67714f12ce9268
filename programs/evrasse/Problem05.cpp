// Evrasse problem 5: the product of two powers of negative bases, (-3)^2*(-2)^3, bases -2 to -5,
// the first exponent 2 or 3, the second 1 to 3 (an exponent of 1 not written).
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// F(1), T(1), F(2), T(2) drawn again together while T(1) repeats the previous problem's first
// number; the powers in T(3), T(4), the product in T(5). The clock seeds the numbers of
// whatever comes next.
void Evrasse::EvrasseProblem05NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { DrawNegativePowers(1, 2, 3); });
    T[3] = XY(T[1], F[1]);
    T[4] = XY(T[2], F[2]);
    T[5] = T[3] * T[4];
    SeedRandomFromClock();
    NumbersToStrings();
    BracketNegativeTexts(1, 4);
    FillPowersAnswerKey(T_s[5], T[5]);
}

std::string Evrasse::EvrasseProblem05Exercise() {
    return J("① ") + PowerText(1, 1) + "*" + PowerText(2, 2);
}

Drill::Place Evrasse::EvrasseProblem05SetUp() {
    BeginSetUp(5, 48, 63, 400, 144);
    EvrasseProblem05NumbersAndKey();
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, EvrasseProblem05Exercise());
    return EndSetUp();
}

void Evrasse::EvrasseProblem05Stage1() {
    DrawPowersFirst(64, EvrasseProblem05Exercise(), PowerText(1, 1), PowerText(2, 2));
}

void Evrasse::EvrasseProblem05Stage2() { DrawAt(15, 64, 306, " =" + T_s[3] + "*" + T_s[4]); }

void Evrasse::EvrasseProblem05Stage3() { DrawAt(13, 64, 360, " =" + T_s[5]); }
