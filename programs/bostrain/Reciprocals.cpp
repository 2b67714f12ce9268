// What Bostrain's reciprocal problems share (problems 5 to 7): the negative number and its
// reciprocal as texts, the exercise in the large frame, the answer key and the three stages:
// the rule, the product that makes 1, and the conclusion on the same row.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// Both go through the reduction for their texts: over 1 it writes the whole number, and the
// sign it fixes first stays on it.
void Bostrain::ReduceNegativeAndReciprocal(int shown, float numerator, float denominator) {
    DB = denominator;
    DS = -numerator;
    ReduceFraction();
    RAB_sa[shown] = A2_s;
    DB = numerator;
    DS = -denominator;
    ReduceFraction();
    RAB_sa[shown + 1] = A2_s;
    TKAI_s[1][1] = TKAI2_s;
}

void Bostrain::DrawReciprocalExercise(const std::string& exercise) {
    DrawAt(15, 64, 72, J("次の数の逆数を求めなさい。"));
    DrawAt(15, 64, 108, exercise);
}

// Every reciprocal asked for is negative, so its key with "-" is its only form; "mk" + key
// answers no exercise and is not accepted.
void Bostrain::FillReciprocalAnswerKey(const std::string& label) { FillOneFieldAnswerKey(label, TKAI_s[1][1], ""); }

void Bostrain::DrawReciprocalRule() {
    DrawAt(13, 176, 180, J("<逆数>"));
    DrawAt(11, 32, 207, J("2つの数の積が１になるとき、"));
    DrawAt(11, 32, 234, J("一方の数を、他方の数の"));
    DrawAt(13, X, Y, J(" 逆数"));
    DrawAt(11, X, Y, J(" という。"));
}

void Bostrain::DrawProductWithReciprocal(const std::string& label, int shown) {
    DrawAt(15, 32, 288, label + J("　") + RAB_sa[shown] + "*(" + RAB_sa[shown + 1] + ")=1 ");
    XI1 = X;
    YI1 = Y;
}

void Bostrain::DrawReciprocalConclusion(const std::string& lead, int shown) {
    DrawAt(15, XI1, YI1, lead + J("だから　") + RAB_sa[shown] + J(" の逆数は、"));
    DrawAt(13, X, Y, RAB_sa[shown + 1]);
}
