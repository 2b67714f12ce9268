// The texts of the problem's numbers, from which a set-up builds its exercise and answers.
#include "shell/Drill.h"

using namespace platform;

void Drill::NumbersToStrings() {
    // Every text is the number's STR with its leading blank taken out by StripSpaces.
    auto textOf = [this](float value) {
        A_s = STR(value);
        StripSpaces();
        return A_s;
    };
    // The loop counter is the shared I, so TI_s always comes out as the text of 41.
    for (I = 1; I <= 40; I = I + 1) {
        const int i = static_cast<int>(I);
        T_s[i] = textOf(T[i]);
        F_sa[i] = textOf(F[i]);
    }
    TA_s = textOf(A);
    TB_s = textOf(B);
    TC_s = textOf(C);
    TD_s = textOf(D);
    TE_s = textOf(E);
    TF_s = textOf(F_n);
    TG_s = textOf(G_n);
    TH_s = textOf(H);
    TI_s = textOf(I);
    TJ_s = textOf(J_n);
    TK_s = textOf(K);
    TL_s = textOf(L);
    TM_s = textOf(M);
    TN_s = textOf(N);
    TX_s = textOf(X);
    TP_s = textOf(P);
    TY_s = textOf(Y);
    TZ_s = textOf(Z);
}
