// The long division of problems 13 and 14, drawn from what each problem's set-up left
// (FennowyLongDivision): divisor, bracket and dividend on the row y 198; both decimal points moved
// as many places to the right as the divisor has; the quotient above the bracket bar, product,
// rule and remainder below, each number ending at TE.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

namespace {

// The pen for the dividend's moved point: in front of the digits it keeps after the point, which
// are as many as the quotient has. The quotient's point stands over it.
float MovedPointPen(float te, const FennowyLongDivision& division) {
    return te - 16 * (division.dividendPlaces - division.divisorPlaces);
}

}  // namespace

// The dividend starts at x 128 and its point takes no cell, so its digits end at TE.
void Fennowy::DrawLongDivisionLayout(const FennowyLongDivision& division) {
    TM = 112;
    TE = TM + 16 * static_cast<float>(LEN(division.dividend));
    DrawAt(13, 80, 198, division.divisor);
    CCC1 = 15;
    X = 120;
    Y = 198;
    A_s = std::string(")");  // not the bare literal, which sets off a false -Wrestrict in GCC 12
    DrawString();
    DrawFennowyBar(120, 189, LEN(division.dividend));
    DrawAt(13, 128, 198, division.dividend);
    StrikeDecimalPoint(96);  // the divisor's point, after its "0" at x 80
    StrikeDecimalPoint(TE - 16 * division.dividendPlaces);
    DrawAt(13, MovedPointPen(TE, division), 198, ".");
    DrawAt(11, 272, 198, J("わる数の小数点を右にうつして、整数になおす。"));
    DrawAt(11, 272, 216, J("わられる数の小数点も、わる数の小数点をうつした数だけ右にうつす。"));
}

// A point drawn with the pen at x stands in the cell from x - 4; the stroke rises across that
// cell's lower left corner.
void Fennowy::StrikeDecimalPoint(float x) {
    CCC1 = 11;
    X = x;
    Y = 198;
    LINE_STEP(X - 4, Y + 14, 4, -4, static_cast<int>(CCC1));
}

void Fennowy::DrawLongDivisionWorking(const FennowyLongDivision& division) {
    DrawAt(11, 272, 252, J("わる数が整数のときと同じように計算する。"));
    DrawAt(11, TE - 16, 180, division.quotientDigit);
    DrawAt(13, TE - 16 * static_cast<float>(LEN(division.product)), 216, division.product);
    DrawFennowyBar(128, 234, LEN(division.dividend));
    DrawAt(13, TE - 16 * static_cast<float>(LEN(division.remainder)), 252, division.remainder);
}

// A quotient below 1 brings its "0" one cell left of its point, over the dividend's first digit.
void Fennowy::DrawLongDivisionAnswer(const FennowyLongDivision& division) {
    DrawAt(11, 272, 288, J("商の小数点は、わられる数の右にうつした小数点にそろえてうつ。"));
    const float point = MovedPointPen(TE, division);
    if (division.quotientBelowOne)
        DrawAt(11, point - 16, 180, "0.");
    else
        DrawAt(11, point, 180, ".");
    DrawAt(5, 32, 360, J("答えは　") + division.answer);
}
