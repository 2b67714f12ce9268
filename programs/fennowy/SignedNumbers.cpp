// The set-up of the exercises on the signs of products and quotients: two whole numbers a and b
// from 2 to 9, or their tenths, signed by the problem's flags, multiplied (a × b) or divided
// ((a·b) ÷ b, so the quotient is a and every division exact).
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::SetUpSignedNumbers(const FennowySignProblem& problem) {
    BeginFennowySetUp(problem.number);
    MakeSignedNumbers(problem);
    DrawFennowyExercise(J("① ") + T_s[1] + problem.operation.sign + T_s[2]);
    FillFennowyAnswerKey(3, problem.secondForm);
    return EndSetUp();  // no prompt above the answer line
}

// The repeat guard keeps a apart from the previous problem's first number; a pass it rejects is
// drawn again in full, signs included. In a quotient a is the quotient's absolute value.
void Fennowy::MakeSignedNumbers(const FennowySignProblem& problem) {
    const bool quotient = problem.operation.quotient;
    DrawUnderRepeatGuard(T[1], [&] {
        T[1] = Draw(8, 2);
        T[2] = Draw(8, 2);
        P1 = problem.p1;
        P2 = problem.p2;
        if (problem.signDraw != FennowySignDraw::Fixed) P1 = Draw(2, 0);
        if (problem.signDraw == FennowySignDraw::Both) P2 = Draw(2, 0);
    });
    ApplySignRules();
    if (problem.tenths) {
        T[1] = T[1] / 10;
        T[2] = T[2] / 10;
    }
    T[3] = T[1] * T[2];
    if (quotient) SWAP(T[1], T[3]);  // the dividend a·b, the divisor b, the quotient a
    F[1] = T[1];
    F[2] = T[2];
    F[3] = quotient ? F[1] / F[2] : F[1] * F[2];
    T[1] = P1 * T[1];
    T[2] = P2 * T[2];
    T[3] = quotient ? T[1] / T[2] : T[1] * T[2];
    NumbersToStrings();
    // Tenths are below 1: their texts get the "0" before the point, and the signed texts are
    // built on them.
    if (problem.tenths) {
        for (int k = 1; k <= 3; ++k) {
            F_sa[k] = "0" + F_sa[k];
            T_s[k] = (T[k] < 0 ? "-" : "") + F_sa[k];
        }
    }
    for (int k = 1; k <= 2; ++k)
        if (T[k] < 0) T_s[k] = "(" + T_s[k] + ")";
    F_s = std::string(T[3] > 0 ? "+" : "-");
}

void Fennowy::ApplySignRules() {
    if (P1 == 1 && P2 == 1) P2 = 0;
    if (P1 == 0) P1 = -1;
    if (P2 == 0) P2 = -1;
}
