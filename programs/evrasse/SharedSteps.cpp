// Steps that Evrasse's problems share: the signs and brackets of the number texts, the
// one-field answer key, the end of a set-up, and the powers of negative bases of problems 5 and 6.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

void Evrasse::BracketNegativeTexts(int first, int last) {
    for (int i = first; i <= last; ++i)
        if (T[i] < 0) T_s[i] = "(" + T_s[i] + ")";
}

// A zero keeps its bare text.
void Evrasse::DecorateSignedTexts(int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (T[i] > 0)
            T_s[i] = "+" + T_s[i];
        else if (T[i] < 0)
            T_s[i] = "(" + T_s[i] + ")";
    }
}

// The texts a problem shows bare, or types as an answer, lose their "+" and brackets again.
void Evrasse::CleanTexts(std::initializer_list<int> indices) {
    for (int i : indices) {
        A_s = T_s[i];
        NormalizeAnswerKey();
        T_s[i] = A_s;
    }
}

// answer is taken by value: a set-up may hand over a text of the key block it empties here.
void Evrasse::FillOneFieldAnswerKey(std::string answer, float value, EvrasseAlternative notPositive) {
    KOTAE_SU = 1;
    KOTAE_SU1 = KOTAE_SU;
    TANI_s[0] = J(" ① ");
    TANI_s[1] = J("　　");
    TANI_s[2] = "  ";
    TANI_s[3] = J(" 　");
    TANI_s[4] = J(" 　");
    TKAI_s[1][1] = answer;
    for (int k = 2; k <= 5; ++k) TKAI_s[k][1] = "";
    if (value > 0)
        TKAI_s[1][2] = "+" + answer;
    else
        TKAI_s[1][2] = notPositive == EvrasseAlternative::Plain ? answer : "";
    TKAI1_s = TKAI_s[1][2];
    // "-" + T$(1) + "," + T$(1) answers no exercise, so the third accepted text stays empty.
    TKAI2_s = "";
    SKAI_s = TKAI_s[1][1] + TKAI_s[2][1] + TKAI_s[3][1] + TKAI_s[4][1] + TKAI_s[5][1];
}

// The prompt above the answer line (empty in most problems, and then nothing is drawn), the
// attempt count, and the jump into the answer driver.
Drill::Place Evrasse::EndSetUp(const std::string& prompt) {
    DrawAt(11, KAIX - 48, KAIY - 40, prompt);
    KAI = 0;
    return Place::AnswerDriver;
}

// No "^" without its digit: a mark left over would raise the first character of the next text.
std::string Evrasse::PowerText(int base, int exponent) {
    if (F[exponent] == 1) return T_s[base];
    return T_s[base] + "^" + F_sa[exponent];
}

void Evrasse::DrawNegativePowers(int first, int second, float secondExponents) {
    F[first] = Draw(2, 2);
    T[first] = -Draw(4, 2);
    F[second] = Draw(secondExponents, 4 - secondExponents);
    T[second] = -Draw(4, 2);
}

// Stage 1 of problems 5 and 6: the two powers to work out first, and the exercise again.
void Evrasse::DrawPowersFirst(float x, const std::string& exercise, const std::string& first,
                              const std::string& second) {
    DrawAt(13, 64, 180, J("まず、") + first + J("と") + second + J("を計算する。"));
    DrawAt(15, x, 252, exercise);
}
