// Steps that the Dorvik problems share: the number texts their exercises and explanations are
// written in, the exercise of the one-number problems, their one-field answer key, and the end
// of a set-up.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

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
void Dorvik::FillIntegerAnswerKey() { FillOneFieldAnswerKey(J(" ① "), T_s[3], NormalizedKey(T_s[3])); }

std::string Dorvik::NormalizedKey(const std::string& text) {
    A_s = text;
    NormalizeAnswerKey();
    return A_s;
}

void Dorvik::SignPositiveTexts(Texts<41>& texts, const Numbers<41>& numbers, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (numbers[i] > 0) texts[i] = "+" + texts[i];
}

std::string Dorvik::JoinTerms(const Texts<41>& texts, int first, int last, const std::string& operation) {
    std::string joined = texts[first];
    for (int i = first + 1; i <= last; ++i) joined += operation + texts[i];
    return joined;
}
