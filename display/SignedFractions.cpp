// Signed fractions, the underlined Q text and square-root simplification: library routines
// for problem sections.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawSignedStackedFraction() {
    TX = X;
    TY = Y;
    TA1 = INSTR(A_s, "/");
    if (TA1 != 0) {
        TASKAI1_s = LEFT(A_s, TA1 - 1);
        TASKAI2_s = MID(A_s, TA1 + 1);
        if (TASKAI2_s == "1") A_s = TASKAI1_s;  // over 1: the numerator alone, sign included
    }
    if (TA1 == 0 || TASKAI2_s == "1") {
        X = TX;
        Y = TY;
        DrawString();
        X = XT;
        return;
    }

    if (LEFT(A_s, 1) == "-") {
        TAFUGOU_s = "-";
        FUGOU = 1;
        TASKAI1_s = MID(TASKAI1_s, 2);
    } else {
        TAFUGOU_s.clear();
        FUGOU = 0;
    }
    if (LEFT(A_s, 1) == "=") {
        TAFUGOU_s = "=";
        FUGOU = 1;
        TASKAI1_s = MID(TASKAI1_s, 2);
    }

    // Measured in bytes, blanks included; each part is indented by what it lacks.
    TBSI = LEN(TASKAI1_s);
    TBBO = LEN(TASKAI2_s);
    NAGASA = std::max(TBSI, TBBO);
    TBSI = NAGASA - TBSI;
    TBBO = NAGASA - TBBO;

    X = TX + 16 * FUGOU + 8 * TBSI;
    Y = TY - 12;
    A_s = TASKAI1_s;
    StripSpaces();
    DrawString();

    X = TX;
    Y = TY;
    A_s = TAFUGOU_s;
    StripSpaces();
    DrawString();

    X = TX + 16 * FUGOU + 8 * TBBO;
    Y = TY + 15;
    A_s = TASKAI2_s;
    StripSpaces();
    DrawString();

    TI = 1;
    do {
        X = TX + 16 * (FUGOU + TI - 1);
        Y = TY;
        A_s = kFractionMark;
        StripSpaces();
        DrawString();
        TI = TI + 1;
    } while (TI <= NAGASA);
    // X is left at the last bar cell, XT at the end of the bar.
}

void Drill::DrawUnderlinedQText() {
    R1X = X;
    R1Y = Y;
    R1N = LEN(A_s);
    X = R1X;
    Y = R1Y;
    A_s = "Q" + A_s;
    DrawString();
    // From the middle of the "Q" cell to the end of the text, along the cells' bottom edge.
    LINE_STEP(R1X + 8, R1Y + 16, 16 * R1N + 8, 0, CCC1);
}

void Drill::SimplifySquareRoot() {
    R1A = 1;
    R1I = 2;
    R1B1 = R1B;
    // Every square divides 0, so the search would never end; below 1 nothing is taken out.
    if (R1B < 1) R1I = 101;
    // Squares of 2 to 100, smallest first, and again from 2 after each one taken out.
    while (R1I != 101) {
        if (MOD(R1B, R1I * R1I) != 0) {
            R1I = R1I + 1;
        } else {
            R1A = R1A * R1I;
            R1B = R1B / (R1I * R1I);
            R1I = 2;
        }
    }
    R1B1_s = R1B == 1 ? "" : "!" + STR(R1B);
    if (R1B == 1 && R1A == 1) {
        R1A_s = "1";
    } else if (R1A == 1) {
        R1A_s.clear();
    } else {
        R1A_s = STR(R1A);
    }
    RAB_s = R1A_s + R1B1_s + kEndMark;
    RABM_s = R1B == R1B1 ? "" : "!" + STR(R1B1) + kEndMark + "=";
    R1B_s = R1B1_s + kEndMark;

    // STR put a blank before each number: each text loses it through A_s, in this order.
    auto withoutBlanks = [this](const std::string& text) {
        A_s = text;
        StripSpaces();
        return A_s;
    };
    R1A_s = withoutBlanks(R1A_s);
    RAB_s = withoutBlanks(RAB_s);
    RABM_s = withoutBlanks(RABM_s);
    R1B_s = withoutBlanks(R1B_s);
}
