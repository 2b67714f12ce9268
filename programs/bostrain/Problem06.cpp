// ② the reciprocal of −1/n, n from 5 to 16: the whole number −n.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem06Fractions() {
    DrawUnderRepeatGuard(T[11], [&] {
        P = Draw(12, 5);
        T[11] = P;
        T[12] = 1;
    });
    ReduceNegativeAndReciprocal(3, T[12], T[11]);
}

Drill::Place Bostrain::BostrainProblem06SetUp() {
    BeginSetUp(6, 48, 63, 432, 144);
    MakeProblem06Fractions();
    NumbersToStrings();
    DrawReciprocalExercise(J("  ②　") + RAB_sa[3]);
    FillReciprocalAnswerKey(J(" ② "));
    return EndSetUp();
}

void Bostrain::BostrainProblem06Stage1() { DrawReciprocalRule(); }

void Bostrain::BostrainProblem06Stage2() { DrawProductWithReciprocal(J("②"), 3); }

void Bostrain::BostrainProblem06Stage3() { DrawReciprocalConclusion("", 3); }
