// ① 0.dd ÷ 0.b = 0.q, a quotient below 1, worked as a long division.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem14SetUp() {
    BeginFennowySetUp(14);
    MakeDecimalQuotientDivision();
    DrawFennowyExercise(J("① ") + T_s[1] + "/" + T_s[2]);
    // No second answer: it would be "mk" before the alternative.
    FillFennowyAnswerKey(3, FennowySecondForm::Normalized, SecondAnswer::None);
    return EndSetUp();  // no prompt above the answer line
}

// The divisor's digit b = T(2) from 5 to 8 and the quotient's q = T(3) from 2 to 6, their
// product p = T(1) the dividend's digits; kept as whole numbers in F(1) to F(3), then scaled to
// the dividend p/100, divisor b/10 and quotient q/10. The repeat guard keeps b apart from
// FMAESU; a p ending in 0 is drawn again, FMAESU already holding b. T(12) = 1 and T(14) = 2 are
// the places the points move and the dividend's decimal places, T(11) the remainder.
void Fennowy::MakeDecimalQuotientDivision() {
    do {
        DrawUnderRepeatGuard(T[2], [&] {
            T[2] = Draw(4, 5);
            T[3] = Draw(5, 2);
        });
        T[1] = T[2] * T[3];
    } while (MOD(T[1], 10) == 0);
    for (int k = 1; k <= 3; ++k) F[k] = T[k];
    T[12] = 1;
    T[14] = 2;
    T[2] = T[2] / 10;
    T[3] = T[3] / 10;
    T[1] = T[1] / 100;
    T[11] = 0;
    NumbersToStrings();
    for (int k = 1; k <= 3; ++k) T_s[k] = "0" + T_s[k];
}

// What the stages draw, from where the set-up left it.
FennowyLongDivision Fennowy::DecimalQuotientDivision() const {
    return {.divisor = T_s[2],
            .dividend = T_s[1],
            .quotientDigit = F_sa[3],
            .product = F_sa[1],
            .remainder = T_s[11],
            .answer = T_s[3],
            .divisorPlaces = T[12],
            .dividendPlaces = T[14],
            .quotientBelowOne = true};
}

void Fennowy::FennowyProblem14Stage1() { DrawLongDivisionLayout(DecimalQuotientDivision()); }

void Fennowy::FennowyProblem14Stage2() { DrawLongDivisionWorking(DecimalQuotientDivision()); }

// The quotient is below 1: "0" and its point before the digit.
void Fennowy::FennowyProblem14Stage3() { DrawLongDivisionAnswer(DecimalQuotientDivision()); }
