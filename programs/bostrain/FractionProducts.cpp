// What Bostrain's products of two fractions share (problems 1 to 4): the shown terms made from
// their factors, the reduced product and the explanation that grows along the exercise row. The
// quotients (problems 8 to 11) draw the same operand sets and reduce them signed.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// cross(1) stands in the first numerator and the second denominator, cross(2) in the first
// denominator and the second numerator, so both cancel crosswise.
void Bostrain::ComposeFractionProduct(int set, const Numbers<41>& cross) {
    const int b = SetBase(set);
    T[b + 1] = T[b + 5] * cross[2];
    T[b + 2] = T[b + 7] * cross[1];
    T[b + 3] = T[b + 6] * cross[1];
    T[b + 4] = T[b + 8] * cross[2];
}

// With the cross factors cancelled the product is that of the other factors; sign is the
// product's, 1 or -1.
Bostrain::ReducedResult Bostrain::ReduceFractionProduct(int set, float sign) {
    const int b = SetBase(set);
    T[b + 9] = T[b + 5] * T[b + 6];
    T[b + 10] = T[b + 7] * T[b + 8];
    DB = T[b + 9];
    DS = sign * T[b + 10];
    ReduceFraction();
    return {A2_s, TKAI2_s};
}

// A quotient shows its second fraction upside down, so its cross factors cancel as a product's
// do; the numerator after cancelling carries the quotient's sign.
Bostrain::ReducedResult Bostrain::ReduceQuotient(int set, float sign) {
    const int b = SetBase(set);
    T[b + 9] = T[b + 5] * T[b + 6];
    T[b + 10] = T[b + 7] * T[b + 8] * sign;
    return ReduceSignedFraction(T[b + 10], T[b + 9]);
}

std::string Bostrain::ProductOverOneBar(int set) {
    const int b = SetBase(set);
    return FractionText(T_s[b + 2] + "*" + T_s[b + 4], T_s[b + 1] + "*" + T_s[b + 3]);
}

std::string Bostrain::CancelledProduct(int set) {
    const int b = SetBase(set);
    return FractionText(T_s[b + 7] + "*" + T_s[b + 8], T_s[b + 5] + "*" + T_s[b + 6]);
}

void Bostrain::ProductStage1(const std::string& sign, float& xi, float& yi) {
    DrawSignRulePanel();
    DrawAt(13, 64, 153, J("符号を決める。"));
    DrawAt(13, 64, 180, J("分母どうし，分子どうしをかけて、約分できれば約分する。"));
    F_s = sign;
    DrawAt(15, xi, yi, "=" + F_s);
    xi = X;
    yi = Y;
}

void Bostrain::DrawProductOverOneBar(int set, float& xi, float& yi) {
    DrawAt(15, xi, yi, ProductOverOneBar(set));
    xi = X;
    yi = Y;
}

void Bostrain::DrawCancelledProduct(int set, const std::string& sign, float& xi, float& yi) {
    DrawAt(15, xi, yi, "=" + sign + CancelledProduct(set));
    xi = X;
    yi = Y;
}

void Bostrain::DrawProductResult(int set, float xi, float yi) { DrawAt(13, xi, yi, "=" + RAB_sa[set]); }
