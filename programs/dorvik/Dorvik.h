#pragma once
// Dorvik: addition and subtraction of signed integers, sums of several terms, sums
// without signs and brackets, the laws of addition.
#include <string>

#include "programs/dorvik/FramedTextBoxes.h"

class Dorvik : public FramedTextBoxes {
public:
    explicit Dorvik(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    std::string F1_s;            // sign of the sum, "+" or "-"

    // ---- Steps the problems share (SharedSteps.cpp) -----------------------------------------
    Place EndSetUp(const std::string& prompt = "");  // prompt above the answer line, KAI = 0, driver
    std::string SignedNumberText(float value);  // sign always written: +7, -3
    std::string Bracketed(float value, const std::string& text);  // (+3) or (-3)

    // ---- Sums of two signed numbers, problems 1 to 3 (SignedSums.cpp) -----------------------
    void SetUpUnlikeSignSum(float firstSign);  // (±a)+(∓b), a ≠ b: numbers, texts, exercise, key
    void DrawSumExercise();          // instruction and exercise "① T$(1)+T$(2)"
    void FillSumAnswerKey();         // one field: T$(3), and without "+" when positive
    void DrawSumRules();             // stage 1: the sign rules of addition
    void DrawSumSign(const std::string& sign);  // the exercise again, "=" and the sign; XI1, YI1
    void DrawAbsoluteValueOfSum();   // "絶対値は" and F$(3)
    void DrawSumResult();            // "=" and the signed sum T$(3)
    void UnlikeSignSumStage1();      // the sign taken from the larger absolute value
    void UnlikeSignSumStage2();      // the difference of the absolute values

    // ---- Problems (Problem01.cpp to Problem03.cpp) ------------------------------------------
    Place DorvikProblem01SetUp();          // (+a)+(+b)
    void DorvikProblem01Stage1();
    void DorvikProblem01Stage2();
    void DorvikProblem01Stage3();
    Place DorvikProblem02SetUp();          // (+a)+(-b)
    void DorvikProblem02Stage1();
    void DorvikProblem02Stage2();
    void DorvikProblem02Stage3();
    Place DorvikProblem03SetUp();          // (-a)+(+b)
    void DorvikProblem03Stage1();
    void DorvikProblem03Stage2();
    void DorvikProblem03Stage3();

    // ---- Carried, called by no problem (ReduceFractionShort.cpp) ----------------------------
    void ReduceFractionShort();      // DS/DB reduced, A2_s, A3_s and TKAI1_s; no "+" forms
};
