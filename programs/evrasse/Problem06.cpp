// Evrasse problem 6: the quotient of two powers of negative bases, (-3)^3/(-2)^2, answered in
// lowest terms or as a whole number. A hidden set of numbers carries the repeat guard; the clock
// then seeds the numbers shown.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// Hidden: F(1), T(1), F(2), T(2), drawn again together while T(1) repeats the previous
// problem's first number. Shown: exponent F(11) and base T(11) over F(12) and T(12); the powers
// in T(13), T(14); the reduced numerator, with the quotient's sign, in T(18); the worked
// result in RAB$(1).
void Evrasse::EvrasseProblem06NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { DrawNegativePowers(1, 2, 2); });
    SeedRandomFromClock();
    DrawNegativePowers(11, 12, 3);
    T[13] = XY(T[11], F[11]);
    T[14] = XY(T[12], F[12]);
    DB = T[14];
    DS = T[13];
    ReduceFraction();
    RAB_sa[1] = A3_s;
    const std::string answer = TKAI1_s;  // the reduced quotient: the key fill rewrites TKAI1$
    T[18] = DS;
    NumbersToStrings();
    BracketNegativeTexts(1, 1);
    BracketNegativeTexts(11, 14);
    if (F[12] == 1) F_sa[12] = "";
    FillPowersAnswerKey(answer, T[18]);
}

std::string Evrasse::EvrasseProblem06Exercise() {
    return J("② ") + PowerText(11, 11) + "/" + PowerText(12, 12);
}

Drill::Place Evrasse::EvrasseProblem06SetUp() {
    BeginSetUp(6, 48, 63, 400, 144);
    EvrasseProblem06NumbersAndKey();
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, EvrasseProblem06Exercise());
    return EndSetUp();
}

void Evrasse::EvrasseProblem06Stage1() {
    XI = 0;
    DrawPowersFirst(XI + 64, EvrasseProblem06Exercise(), PowerText(11, 11), PowerText(12, 12));
}

// The powers' values as a division, each in brackets when negative.
void Evrasse::EvrasseProblem06Stage2() { DrawAt(15, XI + 64, 306, " =" + T_s[13] + "/" + T_s[14]); }

// The quotient as a stacked fraction and its reduced value (the fraction alone when it is
// positive and already in lowest terms).
void Evrasse::EvrasseProblem06Stage3() { DrawAt(13, XI + 64, 360, " =" + RAB_sa[1]); }
