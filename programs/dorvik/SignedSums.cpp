// What Dorvik's sums of two signed numbers share: the operand draws, the exercise of the
// unlike-sign sums and the rows of the worked explanation.
#include <cmath>

#include "programs/dorvik/Dorvik.h"

using namespace platform;

// a is the operand the repeat guard keeps apart; a ≠ b, so a sum of unlike signs has a sign.
void Dorvik::DrawSumOperands(float firstSign, float secondSign) {
    do {
        F[1] = Draw(9, 1);
        F[2] = Draw(9, 1);
    } while (F[2] == F[1] || F[1] == FMAESU);
    FMAESU = F[1];
    T[1] = firstSign * F[1];
    T[2] = secondSign * F[2];
    T[3] = T[1] + T[2];
    F[3] = std::fabs(T[3]);
}

// (±a)+(∓b) with a and b from 1 to 9: firstSign is the sign of the first addend, the second
// has the other.
void Dorvik::SetUpUnlikeSignSum(float firstSign) {
    DrawSumOperands(firstSign, -firstSign);
    WriteIntegerTexts(2);
    F1_s = std::string(T[3] > 0 ? "+" : "-");
    F_s = F_sa[1] + (F[1] > F[2] ? ">" : "<") + F_sa[2] + J("だから　符号は") + F1_s;
    DrawIntegerExercise("+");
    FillIntegerAnswerKey();
}

// ---- Rows of the worked explanation ------------------------------------------------------------

void Dorvik::DrawSumRules() {
    DrawAt(11, 368, 144, J("同符号の和…絶対値の和に、2数と同じ符号"));
    DrawAt(11, 368, 171, J("異符号の和…絶対値の差に、絶対値の大きい方の符号"));
}

// The exercise again under the frame, one empty cell in, then "=" and the sign of the sum; the
// working goes on right after the sign, from XI1, YI1.
void Dorvik::DrawSumSign(const std::string& sign) {
    DrawAt(15, 64, 198, " " + T_s[1] + "+" + T_s[2]);
    DrawAt(15, 64, 234, "=" + sign);
    XI1 = X;
    YI1 = Y;
}

void Dorvik::DrawAbsoluteValueOfSum() { DrawAt(13, 400, YI1, J("絶対値は ") + F_sa[3]); }

void Dorvik::DrawSumResult() {
    DrawAt(15, 64, 270, "=");
    XI1 = X;
    YI1 = Y;
    DrawAt(13, XI1, YI1, T_s[3]);
}

void Dorvik::SumSignStage() {
    DrawSumRules();
    DrawSumSign(F1_s);
    DrawAt(13, 208, YI1, F_s);
}

// The larger absolute value first, whichever addend it belongs to.
void Dorvik::SumAbsoluteStage(const std::string& operation) {
    if (F[1] < F[2]) SWAP(F_sa[1], F_sa[2]);
    DrawAt(15, XI1, YI1, "(" + F_sa[1] + operation + F_sa[2] + ")");
    XI1 = X;
    YI1 = Y;
    DrawAbsoluteValueOfSum();
}
