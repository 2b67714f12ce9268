// ③ the reciprocal of −n, n from 2 to 19: −1/n.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem07Fractions() {
    DrawUnderRepeatGuard(T[22], [&] {
        P = Draw(18, 2);
        T[22] = P;
        T[21] = 1;
    });
    ReduceNegativeAndReciprocal(5, T[22], T[21]);
}

Drill::Place Bostrain::BostrainProblem07SetUp() {
    BeginSetUp(7, 48, 63, 432, 144);
    MakeProblem07Fractions();
    NumbersToStrings();
    DrawReciprocalExercise(J("   ③ ") + RAB_sa[5]);
    FillReciprocalAnswerKey(J(" ③ "));
    return EndSetUp();
}

void Bostrain::BostrainProblem07Stage1() { DrawReciprocalRule(); }

void Bostrain::BostrainProblem07Stage2() { DrawProductWithReciprocal(J("③"), 5); }

void Bostrain::BostrainProblem07Stage3() { DrawReciprocalConclusion("", 5); }
