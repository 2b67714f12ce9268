// What Dorvik's sums of two signed numbers share: the operand draws of the unlike-sign sums,
// the exercise, the one-field answer key and the rows of the worked explanation.
#include <cmath>

#include "programs/dorvik/Dorvik.h"

using namespace platform;

// (±a)+(∓b) with a and b from 1 to 9: firstSign is the sign of the first addend, the second
// has the other. a ≠ b, so the sum has a sign; a is the operand the repeat guard keeps apart.
void Dorvik::SetUpUnlikeSignSum(float firstSign) {
    do {
        F[1] = Draw(9, 1);
        F[2] = Draw(9, 1);
    } while (F[2] == F[1] || F[1] == FMAESU);
    FMAESU = F[1];
    T[1] = firstSign * F[1];
    T[2] = -firstSign * F[2];
    T[3] = T[1] + T[2];
    F[3] = std::fabs(T[3]);
    NumbersToStrings();
    T_s[1] = Bracketed(T[1], T_s[1]);
    T_s[2] = Bracketed(T[2], T_s[2]);
    T_s[3] = SignedNumberText(T[3]);
    F1_s = T[3] > 0 ? "+" : "-";
    F_s = F_sa[1] + (F[1] > F[2] ? ">" : "<") + F_sa[2] + J("だから　符号は") + F1_s;
    DrawSumExercise();
    FillSumAnswerKey();
}

void Dorvik::DrawSumExercise() {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, J("① ") + T_s[1] + "+" + T_s[2]);
}

// The signed sum T$(3) in one field; a positive sum is right without its "+" as well.
void Dorvik::FillSumAnswerKey() {
    KOTAE_SU = 1;
    KOTAE_SU1 = KOTAE_SU;
    TANI_s[0] = J(" ① ");
    TANI_s[1] = J("　　");
    TANI_s[2] = "  ";
    TANI_s[3] = J(" 　");
    TANI_s[4] = J(" 　");
    TKAI_s[1][1] = T_s[3];
    for (int k = 2; k <= 5; ++k) TKAI_s[k][1] = "";
    for (int k = 1; k <= 4; ++k) {
        A_s = TKAI_s[k][1];
        NormalizeAnswerKey();
        TKAI_s[k][2] = A_s;
    }
    TKAI1_s = TKAI_s[1][2];
    // "-" + T$(1) + "," + T$(1) answers no exercise, so the third accepted text stays empty.
    TKAI2_s = "";
    SKAI_s = TKAI_s[1][1] + TKAI_s[2][1] + TKAI_s[3][1] + TKAI_s[4][1] + TKAI_s[5][1];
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

void Dorvik::UnlikeSignSumStage1() {
    DrawSumRules();
    DrawSumSign(F1_s);
    DrawAt(13, 208, YI1, F_s);
}

// The larger absolute value first, whichever addend it belongs to.
void Dorvik::UnlikeSignSumStage2() {
    if (F[1] < F[2]) SWAP(F_sa[1], F_sa[2]);
    DrawAt(15, XI1, YI1, "(" + F_sa[1] + "-" + F_sa[2] + ")");
    XI1 = X;
    YI1 = Y;
    DrawAbsoluteValueOfSum();
}
