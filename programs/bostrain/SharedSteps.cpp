// Steps that Bostrain's problems share: the pools of primes, signs and their texts, the sign
// panels, the reduced result and the keeping of the shown one, the exercise row and the working
// rows under it, the answer keys of a signed result, bracketed factors as texts.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::FillPool(std::initializer_list<float> values) {
    int i = 1;
    for (float value : values) X_a[i++] = value;
}

void Bostrain::FillPrimePool() { FillPool({1, 2, 3, 5, 7, 11, 13, 17, 19}); }

float Bostrain::DrawFromPrimePool(float n, float m) {
    P = Draw(n, m);
    return X_a[static_cast<int>(P)];
}

// The entries behind P close up. The shift stops at `last`, not at the end of the pool, so the
// entry after `last` is left where it was as well: the problems' odds count on that copy.
void Bostrain::TakeOutOfPrimePool(float last) {
    for (II = P; II <= last; II = II + 1) X_a[static_cast<int>(II)] = X_a[static_cast<int>(II) + 1];
}

void Bostrain::DrawFactorSigns(int first, int count, int product) {
    F[product] = 1;
    for (int i = first; i < first + count; ++i) {
        F[i] = DrawSign();
        F[product] = F[product] * F[i];
    }
}

// Every factor shows its sign, "+" included.
void Bostrain::WriteSignTexts(int last) {
    for (int i = 1; i <= last; ++i) F_sa[i] = std::string(1, F[i] == 1 ? '+' : '-');
}

void Bostrain::DrawSignRulePanel() {
    DrawAt(11, 336, 54, J("<符号>"));
    DrawAt(13, 336, 81, J("(+)*（+）→+,(－)*（+）→-"));
    DrawAt(11, 336, 108, J("(+)*（-）→-,(－)*（－）→＋"));
    DrawAt(13, 336, 135, J("<絶対値は積>"));
}

std::string Bostrain::WithoutPlusSigns(const std::string& text) {
    A_s = text;
    StripPlusSigns();
    return A_s;
}

Bostrain::ReducedResult Bostrain::ReduceSignedFraction(float numerator, float denominator) {
    DB = denominator;
    DS = numerator;
    ReduceFraction();
    return {A31_s, TKAI2_s};
}

// A set-up keeps the result of the set it shows, and only that one: the key waits in TKAI$(1,1)
// for the answer block.
void Bostrain::KeepResult(int row, const ReducedResult& result) {
    RAB_sa[row] = result.working;
    TKAI_s[1][1] = result.key;
}

// The exercise row and the working rows under it, one place for all of them: the rows' "="
// stands under the blank after the exercise's circled number.
constexpr float kExerciseX = 64, kExerciseY = 234, kWorkingRowStep = 72;

void Bostrain::DrawExercise(const std::string& exercise, float& xi, float& yi) {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, kExerciseX, kExerciseY, exercise);
    xi = X;
    yi = Y;
}

void Bostrain::DrawWorkingRow(int row, float colour, const std::string& text) {
    DrawAt(colour, kExerciseX + 16, kExerciseY + kWorkingRowStep * static_cast<float>(row), text);
}

void Bostrain::FillSignedFirstAnswerKey(const std::string& label, const std::string& key) {
    FillOneFieldAnswerKey(label, key, WithoutPlusSigns(key));
}

void Bostrain::FillPlainFirstAnswerKey(const std::string& label, const std::string& key) {
    FillOneFieldAnswerKey(label, WithoutPlusSigns(key), key);
}

void Bostrain::WriteNumberTexts() {
    NumbersToStrings();
    WriteSignTexts(20);
}

float Bostrain::DrawEitherOrder(float first, float second) {
    P = Draw(2, 1);
    return P == 1 ? first : second;
}

// Each draw starts at place 3 and stops one place earlier than the one before, so neither the
// two primes in front nor the 19 at the end is ever drawn, and no prime twice: the drawn one
// leaves the pool, except after the last draw.
void Bostrain::DrawDistinctPoolPrimes(int first, int count) {
    for (int k = 0; k < count; ++k) {
        T[first + k] = DrawFromPrimePool(static_cast<float>(5 - k), 3);
        if (k + 1 < count) TakeOutOfPrimePool(static_cast<float>(7 - k));
    }
}

void Bostrain::DrawSignCountPanel() {
    DrawAt(11, 336, 54, J("<乗法の計算結果の符号>"));
    DrawAt(13, 336, 81, J("(-)が偶数個 → +"));
    DrawAt(11, 336, 108, J("(-)が奇数個 → -"));
}

std::string InBrackets(const std::string& sign, const std::string& body) { return "(" + sign + body + ")"; }
