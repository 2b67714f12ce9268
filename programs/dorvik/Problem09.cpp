// Dorvik problem 9: a notebook exercise on a sum of three terms. The learner writes the answers
// to five questions (the terms, the positive and the negative ones, the law of addition each
// rewriting uses), sees them after a key, and grades the notebook: 1 right, 0 wrong.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem09SetUp() {
    BeginSetUp(9, 40, 63, 656, 396);
    // A negative first term, a second of either sign, a positive third; no repeat guard.
    for (int i = 1; i <= 3; ++i) T[i] = Draw(15, 2);
    T[1] = -T[1];
    P = Draw(2, 1);
    if (P == 2) P = -1;
    T[2] = P * T[2];
    T[4] = T[2] + T[3];
    for (int i = 1; i <= 20; ++i) F[i] = T[i];
    NumbersToStrings();
    BracketOperandTexts(20);
    SignPositiveTexts(F_sa, F, 1, 20);

    DrawTermsSheet();
    WaitAnyKeyPrompt();
    DrawTermsAnswers();

    // The grade is "1" alone: texts made from the pen or the first term would grade nothing.
    FillOneFieldAnswerKey("  ", "1", "");
    return EndSetUp(J("正解なら１、間違いなら０を入力"));
}

void Dorvik::DorvikProblem09Stage1() {}
void Dorvik::DorvikProblem09Stage2() {}
void Dorvik::DorvikProblem09Stage3() {}

void Dorvik::DrawTermsSheet() {
    const std::string sum = T_s[1] + "+" + T_s[2] + "+" + T_s[3];
    DrawAt(15, 64, 72, J("次の問題と答えをノートに書きなさい。"));
    DrawAt(15, 48, 108, "1 " + sum + J(" において"));
    DrawQuestion(144, J("①") + F_sa[1] + "," + F_sa[2] + "," + F_sa[3] + J("を"), J("問１"), J("という。"));
    DrawQuestion(180, J("②正の項は、"), J("問２"), J("である。"));
    DrawQuestion(216, J("③負の項は、"), J("問３"), J("である。"));
    // The second and third terms added first, then exchanged.
    DrawAt(15, 48, 252, "2 " + sum + "=" + T_s[1] + "+" + T_s[4]);
    DrawQuestion(288, J(" この計算に使ったのは、加法の"), J("問４"), J("である。"));
    DrawAt(15, 48, 324, "3 " + sum + "=" + T_s[1] + "+" + T_s[3] + "+" + T_s[2]);
    DrawQuestion(360, J(" この計算に使ったのは、加法の"), J("問5"), J("である。"));
}

void Dorvik::DrawQuestion(float y, const std::string& before, const std::string& label, const std::string& after) {
    DrawAt(15, 64, y, before);
    A_s = label;
    HABA = 80;
    TATE = 18;
    CCC1 = 13;
    CCC2 = 15;
    CCC3 = 6;
    DrawFormulaInBox();
    CCC1 = 15;
    AA_s = after;
    DrawFormula();
}

// The first term is always negative and the third positive: the second term's sign decides
// which list it joins.
void Dorvik::DrawTermsAnswers() {
    if (T[2] > 0) {
        X_sa[1] = F_sa[2] + "," + F_sa[3];
        X_sa[2] = F_sa[1];
    } else {
        X_sa[1] = F_sa[3];
        X_sa[2] = F_sa[1] + "," + F_sa[2];
    }
    DrawAt(13, 64, 414, J("問１ 項"));
    for (const std::string& answer : {J("   問2 ") + X_sa[1], J("   問3 ") + X_sa[2], J("   問4 結合法則"), J("   問5 交換法則")}) {
        AA_s = answer;
        DrawFormula();
    }
}
