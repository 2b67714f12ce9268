// The frame Bostrain's chains of divisions and products share (problems 16 to 19): each division
// turned into a product with the reciprocal, the sign counted, one fraction, cancelled, the
// result. A problem brings its draws, the fraction to reduce and four texts.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// set, product sign, anchor pair, result row, anchor moved after the cancelled row
using Frame = Bostrain::ReciprocalProductFrame;
const Frame Bostrain::kProblem16Frame = {1, 10, &Bostrain::XI1, &Bostrain::YI1, 1, true};
const Frame Bostrain::kProblem17Frame = {2, 20, &Bostrain::XI2, &Bostrain::YI2, 2, true};
const Frame Bostrain::kProblem18Frame = {1, 10, &Bostrain::XI1, &Bostrain::YI1, 1, true};
const Frame Bostrain::kProblem19Frame = {2, 20, &Bostrain::XI2, &Bostrain::YI2, 2, false};

// The pool in ascending order; the first number from 2, 3, 5 under the repeat guard, the second
// from the two of them left, then three of the rest below 19, each drawn taken out.
void Bostrain::DrawFivePrimes(int first) {
    DrawUnderRepeatGuard(T[first], [&] {
        FillPool({2, 3, 5, 7, 11, 13, 17, 19});
        T[first] = DrawFromPrimePool(3, 1);
        TakeOutOfPrimePool(7);
    });
    T[first + 1] = DrawFromPrimePool(2, 1);
    TakeOutOfPrimePool(6);
    T[first + 2] = DrawFromPrimePool(5, 1);
    TakeOutOfPrimePool(5);
    T[first + 3] = DrawFromPrimePool(4, 1);
    TakeOutOfPrimePool(5);
    T[first + 4] = DrawFromPrimePool(3, 1);
}

// Sets 1 and 2 alike: the exercise and the working rows stand in the one column at x 64.
void Bostrain::ShowReciprocalProduct(const ReciprocalProductFrame& frame, const std::string& body) {
    DrawExercise((frame.set == 1 ? J("① ") : J("② ")) + body, this->*frame.anchorX, this->*frame.anchorY);
    FillSignedFirstAnswerKey(frame.set == 1 ? J(" ① ") : J(" ② "), TKAI_s[1][1]);
}

void Bostrain::ReciprocalProductStage1(const ReciprocalProductFrame& frame, const std::string& product) {
    DrawDivisionRule();
    DrawSignCountPanel();
    DrawProductWithReciprocalRow(J("逆数をかけ、乗法になおす。"), product, F_sa[frame.productSign],
                                 this->*frame.anchorX, this->*frame.anchorY);
}

void Bostrain::ReciprocalProductStage2(const ReciprocalProductFrame& frame, const std::string& overOneBar,
                                       const std::string& cancelled) {
    QuotientStage2(overOneBar, this->*frame.anchorX, this->*frame.anchorY);
    DrawWorkingRow(3, 15, cancelled);
    if (!frame.anchorAfterCancelled) return;
    this->*frame.anchorX = X;
    this->*frame.anchorY = Y;
}

void Bostrain::ReciprocalProductStage3(const ReciprocalProductFrame& frame) {
    DrawWorkingRow(4, 13, "=" + RAB_sa[frame.resultRow]);
}
