// The operand sets that Cavellun's set-ups draw into T(): fractions over one prime denominator,
// and pairs of fractions over two different primes, each with its reduced result.
#include "programs/cavellun/Cavellun.h"

using namespace platform;

void Cavellun::FillPrimePool() {
    const float primes[8] = {2, 3, 5, 7, 11, 13, 17, 19};
    for (int i = 1; i <= 8; ++i) X_a[i] = primes[i - 1];
}

void Cavellun::ReduceSetSum(int k, float numerator, float denominator, CavellunSetKey key) {
    DB = denominator;
    DS = numerator;
    ReduceFraction();
    RAB_sa[k] = A31_s;
    TKAI_s[k][1] = key == CavellunSetKey::Signed ? TKAI2_s : TKAI1_s;
}

void Cavellun::DrawLikeDenominator() {
    FillPrimePool();
    P = Draw(4, 4);
    T[1] = X_a[static_cast<int>(P)];
}

void Cavellun::DrawLikeSetNumerators(int k) {
    T[kLikeSets[k].a] = Draw(T[1] - 1, 1);
    T[kLikeSets[k].b] = Draw(T[1] - 1, 1);
}

// With p prime and |n| < 2p, n/p needs no cancelling unless it is 0 or ±1.
void Cavellun::ReduceLikeSet(int k, CavellunSetKey key) {
    const CavellunLikeSet& s = kLikeSets[k];
    T[s.sum] = s.firstSign * T[s.a] + s.secondSign * T[s.b];
    T[s.value] = T[s.sum] / T[1];
    ReduceSetSum(k, T[s.sum], T[1], key);
}

// Every set is drawn whichever one the problem shows: they use up random numbers, nine when the
// guard passes at once. The guard draws set ①'s numerators again with p.
void Cavellun::LikeDenominatorSets(CavellunSetKey key) {
    DrawUnderRepeatGuard(T[1], [&] {
        DrawLikeDenominator();
        DrawLikeSetNumerators(1);
    });
    ReduceLikeSet(1, key);
    for (int k = 2; k <= 4; ++k) {
        DrawLikeSetNumerators(k);
        ReduceLikeSet(k, key);
    }
}

void Cavellun::DrawUnlikeDenominatorSet(int k) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    P = Draw(3, 4);
    T[s.p] = X_a[static_cast<int>(P)];
    P = Draw(3, 1);
    T[s.q] = X_a[static_cast<int>(P)];
    T[s.a] = Draw(T[s.p] - 1, 1);
    T[s.b] = Draw(T[s.q] - 1, 1);
    T[s.common] = T[s.p] * T[s.q];
    T[s.aq] = T[s.a] * T[s.q];
    T[s.bp] = T[s.b] * T[s.p];
}

void Cavellun::DrawGuardedUnlikeDenominatorSet() {
    DrawUnderRepeatGuard(T[1], [&] {
        FillPrimePool();
        DrawUnlikeDenominatorSet(1);
    });
}

// Ten random numbers when the guard passes at once, in the same order in both problems. Neither
// numerator over p·q is a multiple of p or of q, so no sum is 0, whole or reducible.
void Cavellun::UnlikeDenominatorSets(bool signSetOne) {
    DrawGuardedUnlikeDenominatorSet();
    F[1] = DrawSign();
    const float sign = signSetOne ? F[1] : 1.0f;
    T[8] = sign * T[6] + sign * T[7];
    ReduceSetSum(1, T[8], T[5], CavellunSetKey::Plain);
    DrawUnlikeDenominatorSet(2);
    SignSetTwoOppositely();
}

void Cavellun::SignSetOneAlike() {
    T[8] = T[6] + T[7];
    F[1] = DrawSign();
    ReduceSetSum(1, F[1] * T[8], T[5], CavellunSetKey::Plain);
}

void Cavellun::SignSetTwoOppositely() {
    F[2] = DrawSign();
    F[3] = -F[2];
    T[28] = F[2] * T[26] + F[3] * T[27];
    ReduceSetSum(2, T[28], T[25], CavellunSetKey::Plain);
}

// Both numerators over 49mn are multiples of 7 and neither of m nor of n, so every result
// cancels by 7 or 49 and none is 0 or whole.
void Cavellun::SevenfoldDenominatorSet(int k) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    do {
        X_a[1] = 2;
        X_a[2] = 3;
        X_a[3] = 5;
        X_a[10] = 7;
        P = Draw(3, 1);
        T[s.p] = X_a[static_cast<int>(P)];
        for (int i = static_cast<int>(P); i < 3; ++i) X_a[i] = X_a[i + 1];  // n comes from the two left
        P = Draw(2, 1);
        T[s.q] = X_a[static_cast<int>(P)];
        T[s.a] = Draw(T[s.p] - 1, 1);
        T[s.b] = Draw(T[s.q] - 1, 1);
        T[s.p] = T[s.p] * X_a[10];
        T[s.q] = X_a[10] * T[s.q];
    } while (k == 1 && T[1] == FMAESU);
    if (k == 1) FMAESU = T[1];
    T[s.common] = T[s.p] * T[s.q];
    T[s.aq] = T[s.a] * T[s.q];
    T[s.bp] = T[s.b] * T[s.p];
    if (k == 1) SignSetOneAlike();
    else SignSetTwoOppositely();
}
