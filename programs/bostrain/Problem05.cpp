// ① the reciprocal of −b/a, a a prime from 5 to 13 and b from 2 to a − 1: −a/b, never whole.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem05Fractions() {
    DrawUnderRepeatGuard(T[1], [&] {
        FillPrimePool();
        T[1] = DrawFromPrimePool(4, 4);  // a: 5, 7, 11 or 13, at positions 4 to 7
        T[2] = Draw(T[1] - 2, 2);
    });
    ReduceNegativeAndReciprocal(1, T[2], T[1]);
}

Drill::Place Bostrain::BostrainProblem05SetUp() {
    BeginSetUp(5, 48, 63, 432, 144);
    MakeProblem05Fractions();
    NumbersToStrings();
    DrawReciprocalExercise(J("① ") + RAB_sa[1]);
    FillReciprocalAnswerKey(J(" ① "));
    return EndSetUp();
}

void Bostrain::BostrainProblem05Stage1() { DrawReciprocalRule(); }

void Bostrain::BostrainProblem05Stage2() { DrawProductWithReciprocal(J("①"), 1); }

// One blank more than problems 6 and 7 before だから.
void Bostrain::BostrainProblem05Stage3() { DrawReciprocalConclusion(" ", 1); }
