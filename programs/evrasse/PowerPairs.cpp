// Problems 1 to 4: the power of a and the power of -a, with or without a minus sign in front,
// answered in two fields, one per item.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

namespace {

// text*text*…, count factors.
std::string Product(const std::string& text, int count) {
    std::string product = text;
    for (int i = 1; i < count; ++i) product += "*" + text;
    return product;
}

}  // namespace

// T(1) = a, T(2) = T(12) = -a; the values in T(values). Only a is drawn again while it repeats
// the previous problem's first number.
void Evrasse::PowerPairNumbersAndKey(const EvrassePowerPair& pair) {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = Draw(5, 1); });
    T[2] = -T[1];
    const float sign = pair.negated ? -1.0f : 1.0f;
    T[pair.values[0]] = sign * XY(T[1], static_cast<float>(pair.exponent));
    T[pair.values[1]] = sign * XY(T[2], static_cast<float>(pair.exponent));
    T[11] = T[1];
    T[12] = T[2];
    NumbersToStrings();
    BracketNegativeTexts(11, 12);

    KOTAE_SU = 2;
    KOTAE_SU1 = KOTAE_SU;
    TANI_s[0] = " " + J(pair.labels[0]) + " ";
    TANI_s[1] = J("　") + J(pair.labels[1]) + J("　");
    TANI_s[2] = "  ";
    TANI_s[3] = J(" 　");
    TANI_s[4] = J(" 　");
    for (int k = 1; k <= 2; ++k) TKAI_s[k][1] = T_s[pair.values[k - 1]];
    for (int k = 3; k <= 5; ++k) TKAI_s[k][1] = "";
    for (int k = 1; k <= 2; ++k)
        TKAI_s[k][2] = T[pair.values[k - 1]] > 0 ? "+" + TKAI_s[k][1] : TKAI_s[k][1];
    // Whole-answer texts such as "+" + a², "mk" + … or "-" + T$(1) + "," + T$(1) answer no
    // exercise: left empty. Each field is judged on its own accepted texts.
    TKAI1_s = "";
    TKAI2_s = "";
    SKAI_s = TKAI_s[1][1] + TKAI_s[2][1] + TKAI_s[3][1] + TKAI_s[4][1] + TKAI_s[5][1];
}

// Item 0 on a, item 1 on -a in brackets: "① 3^2", "② -(-3)^2".
std::string Evrasse::PowerPairItem(const EvrassePowerPair& pair, int item) {
    const std::string minus = pair.negated ? "-" : "";
    return J(pair.labels[item]) + " " + minus + T_s[item == 0 ? 1 : 12] + "^" + std::to_string(pair.exponent);
}

Drill::Place Evrasse::SetUpPowerPair(const EvrassePowerPair& pair) {
    BeginSetUp(static_cast<float>(pair.problem), 48, 63, 400, 162);
    PowerPairNumbersAndKey(pair);
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, PowerPairItem(pair, 0));
    DrawAt(15, 64, 126, PowerPairItem(pair, 1));
    return EndSetUp();
}

// The first power written out as a product; the second power alone, worked out by stage 2.
void Evrasse::PowerPairStage1(const EvrassePowerPair& pair) {
    const std::string minus = pair.negated ? "-" : "";
    DrawAt(15, 64, 252, PowerPairItem(pair, 0) + "=" + minus + Product(T_s[1], pair.exponent));
    X_a[pair.anchors[0]] = X;
    Y_a[pair.anchors[0]] = Y;
    DrawAt(15, 64, 306, PowerPairItem(pair, 1));
    X_a[pair.anchors[1]] = X;
    Y_a[pair.anchors[1]] = Y;
}

// The second power as a product of its bracketed factors, and the minus signs counted.
void Evrasse::PowerPairStage2(const EvrassePowerPair& pair) {
    const std::string minus = pair.negated ? "-" : "";
    const int first = pair.anchors[0], second = pair.anchors[1];
    DrawAt(15, X_a[second], Y_a[second], "=" + minus + Product(T_s[12], pair.exponent));
    X_a[second] = X;
    Y_a[second] = Y;
    if (*pair.notes[0]) DrawAt(11, X_a[first] + 96, Y_a[first], J(pair.notes[0]));
    DrawAt(11, X_a[second] + 96, Y_a[second], J(pair.notes[1]));
}

void Evrasse::PowerPairStage3(const EvrassePowerPair& pair) {
    for (int item = 0; item < 2; ++item) {
        const int anchor = pair.anchors[item];
        DrawAt(13, X_a[anchor], Y_a[anchor], "=" + T_s[pair.values[item]]);
    }
}
