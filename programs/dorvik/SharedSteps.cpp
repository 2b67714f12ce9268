// Steps that the Dorvik problems share: the number texts their exercises and explanations are
// written in, the exercise of the one-number problems, their one-field answer key, and the end
// of a set-up.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

// The prompt above the answer line (empty in most problems, and then nothing is drawn), the
// attempt count, and the jump into the answer driver.
Drill::Place Dorvik::EndSetUp(const std::string& prompt) {
    DrawAt(11, KAIX - 48, KAIY - 40, prompt);
    KAI = 0;
    return Place::AnswerDriver;
}

std::string Dorvik::SignedNumberText(float value) {
    std::string text = PlainNumberText(value);
    return value > 0 ? "+" + text : text;
}

// The text of a signed number as an exercise shows it; the text of a negative one already
// begins with its "-".
std::string Dorvik::Bracketed(float value, const std::string& text) {
    return value > 0 ? "(+" + text + ")" : "(" + text + ")";
}

void Dorvik::BracketOperandTexts(int last) {
    for (int i = 1; i <= last; ++i)
        if (T[i] != 0) T_s[i] = Bracketed(T[i], T_s[i]);
}

void Dorvik::WriteIntegerTexts(int lastOperand) {
    NumbersToStrings();
    BracketOperandTexts(lastOperand);
    T_s[3] = SignedNumberText(T[3]);
}

std::string Dorvik::ExerciseText(const std::string& operation) { return J("① ") + T_s[1] + operation + T_s[2]; }

void Dorvik::DrawIntegerExercise(const std::string& operation) {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, ExerciseText(operation));
}

// The signed result T$(3) in one field; a positive one is right without its "+" as well.
void Dorvik::FillIntegerAnswerKey() {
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
