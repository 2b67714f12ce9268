// The texts of the problem's numbers, from which a set-up builds its exercise and answers.
#include "shell/Drill.h"

using namespace platform;

// The number's STR with its leading blank taken out by StripSpaces.
std::string Drill::PlainNumberText(float value) {
    A_s = STR(value);
    StripSpaces();
    return A_s;
}

void Drill::NumbersToStrings() {
    // The loop counter is the shared I, so TI_s always comes out as the text of 41.
    for (I = 1; I <= 40; I = I + 1) {
        const int i = static_cast<int>(I);
        T_s[i] = PlainNumberText(T[i]);
        F_sa[i] = PlainNumberText(F[i]);
    }
    TA_s = PlainNumberText(A);
    TB_s = PlainNumberText(B);
    TC_s = PlainNumberText(C);
    TD_s = PlainNumberText(D);
    TE_s = PlainNumberText(E);
    TF_s = PlainNumberText(F_n);
    TG_s = PlainNumberText(G_n);
    TH_s = PlainNumberText(H);
    TI_s = PlainNumberText(I);
    TJ_s = PlainNumberText(J_n);
    TK_s = PlainNumberText(K);
    TL_s = PlainNumberText(L);
    TM_s = PlainNumberText(M);
    TN_s = PlainNumberText(N);
    TX_s = PlainNumberText(X);
    TP_s = PlainNumberText(P);
    TY_s = PlainNumberText(Y);
    TZ_s = PlainNumberText(Z);
}
