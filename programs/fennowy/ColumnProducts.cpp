// The products of problems 9 and 10, worked in columns: multiply as if there were no decimal
// points, then count the product's decimal places in from the right. The column's cells end at
// x 160 on every row, one row every 18 pixels.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::SetUpColumnProduct(const FennowyColumnProblem& problem) {
    BeginFennowySetUp(problem.number);
    MakeColumnProduct(problem);
    DrawFennowyExercise(J("① ") + T_s[11] + "*" + T_s[12]);
    // The label is "答" alone, although the exercise begins with ①. No second answer: it would
    // be "mk" before the (empty) alternative.
    FillFennowyAnswerKey(30, FennowySecondForm::None, SecondAnswer::None, "  ");
    return EndSetUp();  // no prompt above the answer line
}

// The factors as whole numbers: T(1) from 11 to 28, the second's digits T(13), T(14), T(15) with
// only the ones digit drawn; the partial products T(3) to T(5) and the whole product T(6); the
// decimal places T(7) + T(8) = T(9) and the factors and product as shown, T(11), T(12), T(30).
// A product ending in 0 is drawn again; FMAESU already holds that pass's first number then.
void Fennowy::MakeColumnProduct(const FennowyColumnProblem& problem) {
    do {
        DrawUnderRepeatGuard(T[1], [&] {
            T[1] = Draw(18, 11);
            T[13] = 0;
            T[14] = 0;
            T[15] = Draw(8, 2);
        });
        T[2] = 100 * T[13] + 10 * T[14] + T[15];
        T[3] = T[1] * T[15];
        T[4] = T[1] * T[14];
        T[5] = T[1] * T[13];
        T[6] = T[3] + 10 * T[4] + 100 * T[5];
    } while (MOD(T[6], 10) == 0);
    T[7] = problem.firstPlaces;
    T[8] = 1;
    T[9] = T[7] + T[8];
    T[11] = T[1] / XY(10, T[7]);
    T[12] = T[2] / XY(10, T[8]);
    T[30] = T[6] / XY(10, T[9]);
    NumbersToStrings();
    T_s[12] = "0" + T_s[12];
    if (T[6] < XY(10, T[9])) T_s[30] = "0" + T_s[30];  // a product below 1
}

void Fennowy::DrawColumnFactors() {
    DrawAt(15, 128, 180, T_s[11]);
    DrawAt(15, 96, 198, "* " + T_s[12]);
    DrawFennowyBar(96, 216, 4);
    DrawAt(11, 192, 180, J("小数点がないものとして、かけ算する。"));
    DrawAt(11, 192, 216, T_s[1] + "*" + T_s[15] + "=");
    XI1 = X;
    YI1 = Y;
}

// The product completes the working line and stands under the rule, its last digit at x 160.
void Fennowy::DrawColumnWholeProduct() {
    DrawAt(11, XI1, YI1, T_s[3]);
    DrawAt(13, 16 * (10 - static_cast<float>(LEN(T_s[3]))), 234, T_s[3]);
}

// The point goes in with the pen T(9) cells left of the column's right edge: its glyph falls
// between the digits. A product below 1 shows no "0" in the column, only in the answer.
void Fennowy::DrawColumnPoint() {
    DrawAt(11, 192, 324, J("積の小数点は、") + T_s[7] + "+" + T_s[8] + "=" + T_s[9] + J("だから"));
    DrawAt(11, 192, 342, T_s[9] + J("だけ右から数えてうつ。"));
    DrawAt(11, 16 * (10 - T[9]), 234, ".");
    DrawAt(5, 32, 360, J("答えは　") + T_s[30]);
}
