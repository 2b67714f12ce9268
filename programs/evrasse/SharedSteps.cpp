// Steps that Evrasse's problems share: the signs and brackets of the number texts, the one-field
// answer keys, the ends of the set-ups, the powers of negative bases of problems 5 and 6, the rows
// in which the order-of-operations problems are worked, the bracket rule and the distributive law.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

void Evrasse::BracketNegativeTexts(int first, int last) {
    for (int i = first; i <= last; ++i)
        if (T[i] < 0) T_s[i] = "(" + T_s[i] + ")";
}

// A zero keeps its bare text.
void Evrasse::DecorateSignedTexts(int first, int last) {
    PlusSignTexts(first, last, false);
    BracketNegativeTexts(first, last);
}

// The texts a problem shows bare, or types as an answer, lose their "+" (and brackets) again.
void Evrasse::CleanTexts(std::initializer_list<int> indices, void (Drill::*cleaner)()) {
    for (int i : indices) {
        A_s = T_s[i];
        (this->*cleaner)();
        T_s[i] = A_s;
    }
}

void Evrasse::FillEvrasseAnswerKey(const std::string& answer, float value) {
    FillOneFieldAnswerKey(J(" ① "), answer, value > 0 ? "+" + answer : "");
}

// Accepts what FillEvrasseAnswerKey accepts: an answer not above 0 is only repeated.
void Evrasse::FillPowersAnswerKey(const std::string& answer, float value) {
    FillOneFieldAnswerKey(J(" ① "), answer, value > 0 ? "+" + answer : answer);
}

// No "^" without its digit: a mark left over would raise the first character of the next text.
std::string Evrasse::PowerText(int base, int exponent) {
    if (F[exponent] == 1) return T_s[base];
    return PowerText(T_s[base], F_sa[exponent]);
}

std::string Evrasse::PowerText(const std::string& base, const std::string& exponent) {
    return base + "^" + exponent;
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

// ---- Rows of the order-of-operations problems ------------------------------------------------

Drill::Place Evrasse::EndSetUpWithExercise(float x, const std::string& exercise) {
    DrawAt(15, 96, 81, J("次の計算をしなさい。"));
    DrawAt(13, x, 108, exercise);
    return EndSetUp();
}

// One heading stands at y 180; two share the room, at y 162 and 189.
void Evrasse::DrawStageHeadings(const std::string& first, const std::string& second) {
    if (second.empty()) {
        DrawAt(11, 96, 180, first);
        return;
    }
    DrawAt(11, 96, 162, first);
    DrawAt(11, 96, 189, second);
}

void Evrasse::DrawProductsFirstRule(bool powersToo) {
    DrawStageHeadings(J("かけ算、割り算から先に計算します。"),
                      powersToo ? J("指数をふくむときは、指数をふくむ計算をさきにします。") : "");
}

// The label's blank cell stands over the "=" of the rows below, so every row's first term
// begins under the exercise's first term.
void Evrasse::DrawExerciseCopy(float origin, const std::string& exercise) { DrawAt(15, origin + 48, 216, exercise); }

void Evrasse::DrawWorkingRow(float origin, int row, const std::string& terms) {
    DrawAt(15, origin + 64, 252 + 36 * (row - 1), "=" + terms);
}

void Evrasse::DrawResultRow(float origin, int row, const std::string& terms) {
    DrawAt(13, origin + 64, 252 + 36 * (row - 1), "=" + terms);
}

// ---- Brackets and the distributive law -------------------------------------------------------

float Evrasse::DrawWithSign(float n, float m) {
    const float size = Draw(n, m);
    A = Draw(2, 1);
    return A == 2 ? -1 * size : size;
}

// A zero with the float's minus sign counts as zero; its text reads "0" already.
void Evrasse::PlusSignTexts(int first, int last, bool zeroToo) {
    for (int i = first; i <= last; ++i)
        if (T[i] > 0 || (zeroToo && T[i] == 0)) T_s[i] = "+" + T_s[i];
}

void Evrasse::DrawBracketRule() {
    DrawStageHeadings(J("かっこがあるときは、かっこの中をさきに計算します。"), J("（）、｛｝、［］の順に計算します。"));
}

// The exercise stands lower than in the other problems: its stacked fractions reach 12 px above it.
Drill::Place Evrasse::EndDistributiveSetUp(const std::string& exercise) {
    DrawAt(15, 96, 81, J("分配法則を使って、次の計算をしなさい。"));
    DrawAt(13, 128, 117, exercise);
    return EndSetUp();
}

void Evrasse::DrawDistributiveLaw() {
    DrawAt(11, XI + 32, YI + 9, J("　＜分配法則＞"));
    DrawAt(13, XI + 48, YI + 45, J("①　(a+b)*c=a*c+b*c"));
    DrawAt(13, XI + 48, YI + 72, J("②　c*(a+b)=c*a+c*b"));
}
