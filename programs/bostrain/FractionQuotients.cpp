// What Bostrain's quotients of two signed fractions share (problems 8 to 11): the exercise and
// the product with the reciprocal as texts, and the three stages on the working rows: the rule
// for dividing with the sign rules, the product over one bar, the cancelled product and the
// result.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

std::string Bostrain::Dividend(int set, int sign) {
    const int b = SetBase(set);
    return InBrackets(F_sa[sign], FractionText(T_s[b + 2], T_s[b + 1]));
}

std::string Bostrain::QuotientOfFractions(int set, int sign) {
    const int b = SetBase(set);
    return Dividend(set, sign) + "/" + InBrackets(F_sa[sign + 1], FractionText(T_s[b + 3], T_s[b + 4]));
}

std::string Bostrain::ProductWithReciprocal(int set, int sign) {
    const int b = SetBase(set);
    return "=" + Dividend(set, sign) + "*" + InBrackets(F_sa[sign + 1], FractionText(T_s[b + 4], T_s[b + 3]));
}

void Bostrain::DrawDivisionRule() {
    DrawAt(11, 96, 108, J("<除法を乗法に>"));
    DrawAt(13, 32, 135, J("正の数・負の数でわるには、"));
    DrawAt(13, 32, 162, J("その数の"));
    DrawAt(11, X, Y, J(" 逆数"));
    DrawAt(13, X, Y, J(" をかければよい。"));
}

void Bostrain::DrawProductWithReciprocalRow(const std::string& note, const std::string& product,
                                            const std::string& sign, float& xi, float& yi) {
    DrawAt(13, xi + 48, yi, note);
    DrawWorkingRow(1, 15, product);
    xi = X;
    yi = Y;
    DrawAt(13, xi + 48, yi, J("符号は、") + sign);
}

void Bostrain::QuotientStage1(const std::string& product, const std::string& sign, float& xi, float& yi) {
    DrawDivisionRule();
    DrawSignRulePanel();
    DrawProductWithReciprocalRow(J("逆数をかける。"), product, sign, xi, yi);
}

void Bostrain::QuotientStage2(const std::string& overOneBar, float& xi, float& yi) {
    DrawWorkingRow(2, 15, overOneBar);
    xi = X;
    yi = Y;
    DrawAt(13, xi + 48, yi, J("約分する。"));
}

void Bostrain::QuotientStage3(const std::string& cancelled, int result) {
    DrawWorkingRow(3, 15, cancelled);
    DrawWorkingRow(4, 13, "=" + RAB_sa[result]);
}
