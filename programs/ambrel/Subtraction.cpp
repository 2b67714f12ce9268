// What Ambrel's subtraction problems share: their operand sets, each subtraction stored as the
// addition of the opposite; the "+" of a positive result; the exercise in the right-hand column
// with the working rows under it; the order of a difference's absolute values, and the column
// under its heading.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

// The exercise anchor: the exercise starts 16 px right of it and 9 px below it; the working rows
// start 32 px right of it, one 27-px row apart under the exercise.
constexpr float kAnchorX = 656, kAnchorY = 90;

// Sets ① to ④ stand for (+a)-(-b), (+a)-(+b), (-a)-(-b) and (-a)-(+b), each operand stored with
// the sign it is added with. Every operand is one of 15 raw numbers from its lower bound, over ten.
void Ambrel::DrawAmbrelSubtractionSets() {
    static const AmbrelSetRules kOppositeAdditions = {{
        {{15, 11, 1, 10}, {15, 11, 1, 10}, false},
        {{15, 31, 1, 10}, {15, 12, -1, 10}, false},
        {{15, 11, -1, 10}, {15, 31, 1, 10}, false},
        {{15, 21, -1, 10}, {15, 11, -1, 10}, false},
    }};
    MakeAmbrelOperandSets(kOppositeAdditions);
}

// Sets ① to ④ of problems 13 to 16 stand for the same four subtractions with the operands of
// problems 5 to 8, each absolute value kept with its own operand.
void Ambrel::DrawAmbrelHundredthsSubtractionSets() {
    DrawAmbrelHundredthsOperandSets(kAmbrelHundredthsSetOne, false);
}

// A positive result is written with its "+", in front of any leading "0".
void Ambrel::SignAmbrelPositiveSums() {
    for (int s = 0; s <= 3; ++s) {
        const int i = 10 * s + 3;
        if (T[i] > 0) T_s[i] = "+" + T_s[i];
    }
}

void Ambrel::WriteAmbrelSubtractionTexts() {
    NumbersToStrings();
    AddAmbrelLeadingZeros();
    SignAmbrelPositiveSums();
}

// The instruction in the frame and the exercise right of it, placed from the anchor that the
// stages read again.
void Ambrel::DrawAmbrelSubtractionExercise(const std::string& exercise) {
    DrawAt(15, 64, 72, J("右の計算をしなさい。"));
    for (int i = 31; i <= 34; ++i) {
        X_a[i] = kAnchorX;
        Y_a[i] = kAnchorY;
    }
    DrawAt(15, X_a[31] + 16, Y_a[31] + 9, exercise);
}

// Working row 1, 2 or 3 under the exercise; its "=" stands under the blank after the label.
void Ambrel::DrawAmbrelWorkingRow(int row, float colour, const std::string& text) {
    DrawAt(colour, X_a[31] + 32, Y_a[31] + 9 + 27 * row, text);
}

// A sum of unlike signs is the difference of the absolute values, larger first, with the sign
// of the operand whose absolute value is larger. The texts are put in that order here rather
// than exchanged in T$(), so a stage draws the same however often it runs.
std::pair<std::string, std::string> Ambrel::OrderAmbrelDifference(int s) {
    const int b = 10 * s;
    const bool secondLarger = T[b + 5] > T[b + 4];
    F_s = std::string(T[secondLarger ? b + 2 : b + 1] < 0 ? "-" : "+");
    if (secondLarger) return {T_s[b + 5], T_s[b + 4]};
    return {T_s[b + 4], T_s[b + 5]};
}

// Stage 2: the column under its heading.
void Ambrel::DrawAmbrelColumnWithHeading(const AmbrelColumn& column, const std::string& first,
                                         const std::string& second) {
    DrawAt(11, 160, 225, J("<筆算のしかた>"));
    DrawAmbrelColumn(column, first, second);
}
