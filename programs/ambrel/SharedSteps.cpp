// What Ambrel's set-ups and explanation stages share: the exercise line, the answer key and the
// column of stages 2 and 3. The rule panels of the explanations are the library's.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

// The instruction and the exercise; stage 3 writes "=" and the answer where the exercise ends.
void Ambrel::DrawAmbrelExercise(const std::string& exercise) {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, exercise);
    XI1 = X;
    YI1 = Y;
}

// One answer field labelled like the exercise; the answer is the sum at T(sum), accepted with
// and without "+" when it is positive (AmbrelSumText).
void Ambrel::FillAmbrelAnswerKey(const std::string& label, int sum, AmbrelSumText text) {
    A_s = T_s[sum];
    NormalizeAnswerKey();
    if (text == AmbrelSumText::Signed)
        FillOneFieldAnswerKey(label, T_s[sum], A_s);
    else
        FillOneFieldAnswerKey(label, A_s, T[sum] > 0 ? "+" + A_s : "");
}

// Stage 2: the instruction and the column without its result. second holds the operator and
// its blanks, which put the second number's units under the first's.
void Ambrel::DrawAmbrelColumn(const AmbrelColumn& column, const std::string& first, const std::string& second) {
    DrawAt(13, 64, 252, J("小数点の位置を合わせて筆算する。"));
    DrawAt(15, column.x, column.y, J(column.label));
    DrawAt(15, column.x + 48, column.y, first);
    DrawAt(15, column.x + 16, column.secondY, second);
    LINE_STEP(column.x + 16, column.y + 45, 80, 0, 15);
}

// Stage 3: the result under the rule, and "=" with the answer after the exercise.
void Ambrel::FinishAmbrelColumn(const AmbrelColumn& column, const std::string& result, const std::string& answer) {
    DrawAmbrelColumnResult(column, result);
    DrawAt(13, XI1, YI1, "=" + answer);
}

void Ambrel::DrawAmbrelColumnResult(const AmbrelColumn& column, const std::string& result) {
    DrawAt(13, column.x + 48, column.y + 54, result);
}
