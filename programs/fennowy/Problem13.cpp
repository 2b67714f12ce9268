// ① d.d ÷ 0.b with a whole quotient q from 2 to 9, worked as a long division.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem13SetUp() {
    BeginFennowySetUp(13);
    MakeWholeQuotientDivision();
    DrawFennowyExercise(J("① ") + T_s[1] + "/" + T_s[20]);
    // No second answer: it would be "mk" before the alternative.
    FillFennowyAnswerKey(30, FennowySecondForm::Normalized, SecondAnswer::None);
    return EndSetUp();  // no prompt above the answer line
}

// The division as whole numbers: the divisor's digit b = T(2) from 5 to 8, the quotient's digits
// T(3), T(4), T(5) with only the ones digit q drawn, the dividend's digits T(22) = b·q; the
// decimal places T(12) + T(13) = T(14); the divisor T(20), quotient T(30) and dividend T(1) as
// shown; the steps' products T(6), T(8), T(10) and the remainder T(11). The repeat guard keeps
// b apart from FMAESU; dividend digits ending in 0 are drawn again, FMAESU already holding b.
void Fennowy::MakeWholeQuotientDivision() {
    do {
        DrawUnderRepeatGuard(T[2], [&] {
            T[2] = Draw(4, 5);
            T[3] = 0;
            T[4] = 0;
            T[5] = Draw(8, 2);
            T[21] = 100 * T[3] + 10 * T[4] + T[5];
        });
        T[22] = T[21] * T[2];
    } while (MOD(T[22], 10) == 0);
    T[12] = 1;
    T[13] = 0;
    T[14] = T[12] + T[13];
    T[20] = T[2] / XY(10, T[12]);
    T[30] = T[21] / XY(10, T[13]);
    T[1] = T[22] / XY(10, T[14]);
    T[6] = T[2] * T[3];
    T[11] = T[22] - 100 * T[6];
    T[8] = T[2] * T[4];
    T[11] = T[11] - 10 * T[8];
    T[10] = T[2] * T[5];
    T[11] = T[11] - T[10];
    NumbersToStrings();
    T_s[20] = "0" + T_s[20];
}

// What the stages draw, from where the set-up left it.
FennowyLongDivision Fennowy::WholeQuotientDivision() const {
    return {.divisor = T_s[20],
            .dividend = T_s[1],
            .quotientDigit = T_s[5],
            .product = T_s[10],
            .remainder = T_s[11],
            .answer = T_s[30],
            .divisorPlaces = T[12],
            .dividendPlaces = T[14],
            .quotientBelowOne = false};
}

void Fennowy::FennowyProblem13Stage1() { DrawLongDivisionLayout(WholeQuotientDivision()); }

void Fennowy::FennowyProblem13Stage2() { DrawLongDivisionWorking(WholeQuotientDivision()); }

// The quotient is whole: its point follows the digit.
void Fennowy::FennowyProblem13Stage3() { DrawLongDivisionAnswer(WholeQuotientDivision()); }
