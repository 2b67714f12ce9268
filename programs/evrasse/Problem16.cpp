// Evrasse problem 16: a*b-a*c with a from 101 to 800, b = 10^h + k and c = k (h from 1 to 3, k
// from 11 to 98): the common factor taken out, a*(b-c) = a*10^h.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a, drawn again alone while it repeats the previous problem's first number; H first h,
// then k; T(4) = 10^h, T(2) = b, T(3) = c, T(10) the answer, up to 800000.
void Evrasse::EvrasseProblem16NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = Draw(700, 101); });
    H = Draw(3, 1);
    T[4] = XY(10, H);
    H = Draw(88, 11);
    T[2] = T[4] + H;
    T[3] = H;
    T[10] = T[1] * T[4];
    NumbersToStrings();
    FillEvrasseAnswerKey(T_s[10], T[10]);
}

std::string Evrasse::EvrasseProblem16Exercise() { return T_s[1] + "*" + T_s[2] + "-" + T_s[1] + "*" + T_s[3]; }

Drill::Place Evrasse::EvrasseProblem16SetUp() {
    BeginSetUp(16, 48, 63, 440, 162);
    EvrasseProblem16NumbersAndKey();
    return EndDistributiveSetUp(EvrasseProblem16Exercise());
}

void Evrasse::EvrasseProblem16Stage1() {
    XI = 400;
    YI = 216;
    DrawDistributiveLaw();
    DrawAt(11, 480, 180, J("分配法則を使って（　）に入れる。"));
    DrawAt(15, 96, 216, "=" + T_s[1] + "*(" + T_s[2] + "-" + T_s[3] + ")");
}

void Evrasse::EvrasseProblem16Stage2() { DrawAt(15, 96, 252, "=" + T_s[1] + "*" + T_s[4]); }

void Evrasse::EvrasseProblem16Stage3() { DrawAt(13, 96, 288, "=" + SKAI_s); }
