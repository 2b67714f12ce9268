// ③ (−a/c) × b/d: a negative fraction times a positive one, with c and d two different primes
// up to 13. Each cross pair is reduced before it is shown, so the product needs no cancelling:
// it is −a·b/(c·d) in lowest terms.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// A numerator against the other fraction's prime denominator. Where the prime divides it, the
// denominator that would be 1 is shown as 17, a prime no numerator shares.
void Bostrain::ReduceCrossPair(int numerator, int denominator) {
    DS = T[numerator];
    DB = T[denominator];
    ReduceFraction();
    T[denominator] = DB;
    T[numerator] = DS;
    if (T[denominator] == 1) T[denominator] = 17;
}

void Bostrain::DrawProblem03Set(Numbers<41>& cross) {
    FillPrimePool();
    cross[1] = 1;
    cross[2] = 1;
    T[25] = DrawFromPrimePool(6, 2);  // c: 2 to 13
    TakeOutOfPrimePool(7);
    T[26] = DrawFromPrimePool(5, 2);  // d: the other five of 2 to 13
    T[28] = Draw(T[26] - 1, 1);  // b before a
    T[27] = Draw(T[25] - 1, 1);
    ReduceCrossPair(27, 26);
    ReduceCrossPair(28, 25);
    ComposeFractionProduct(3, cross);
}

void Bostrain::MakeProblem03Fractions() {
    // The guard compares the first denominator as shown, 17 included.
    DrawUnderRepeatGuard(T[21], [&] { DrawProblem03Set(F); });
    KeepResult(3, ReduceFractionProduct(3, -1));
}

Drill::Place Bostrain::BostrainProblem03SetUp() {
    BeginSetUp(3, 48, 63, 304, 99);
    MakeProblem03Fractions();
    NumbersToStrings();
    DrawExercise(J("③ (-") + FractionText(T_s[22], T_s[21]) + ")* " + FractionText(T_s[24], T_s[23]), XI3, YI3);
    FillPlainFirstAnswerKey(J(" ③ "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem03Stage1() { ProductStage1("-", XI3, YI3); }

// Nothing cancels: the product over one bar is the result.
void Bostrain::BostrainProblem03Stage2() { DrawProductOverOneBar(3, XI3, YI3); }

void Bostrain::BostrainProblem03Stage3() { DrawProductResult(3, XI3, YI3); }
