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
    std::string SignedNumberText(float value);  // sign always written: +7, -3, 0
    std::string Bracketed(float value, const std::string& text);  // (+3) or (-3)
    void BracketOperandTexts(int last);  // T$(1) to T$(last) bracketed with their sign; 0 stays bare
    // NumbersToStrings, T$(1) to T$(lastOperand) as operands, T$(3) the signed result text.
    void WriteIntegerTexts(int lastOperand);
    std::string ExerciseText(const std::string& operation);  // "① T$(1)" operation "T$(2)"
    void DrawIntegerExercise(const std::string& operation);  // instruction and exercise in the frame
    void FillIntegerAnswerKey();     // one field: T$(3), and without "+" when positive

    // ---- Sums of two signed numbers, problems 1 to 4 (SignedSums.cpp) -----------------------
    // a and b from 1 to 9 into F(1), F(2), both drawn again while a = b or a = FMAESU; the
    // addends T(1), T(2) take the signs given; T(3) their sum, F(3) its absolute value.
    void DrawSumOperands(float firstSign, float secondSign);
    void SetUpUnlikeSignSum(float firstSign);  // (±a)+(∓b), a ≠ b: numbers, texts, exercise, key
    void DrawSumRules();             // stage 1: the sign rules of addition
    void DrawSumSign(const std::string& sign);  // the exercise again, "=" and the sign; XI1, YI1
    void DrawAbsoluteValueOfSum();   // "絶対値は" and F$(3)
    void DrawSumResult();            // "=" and the signed sum T$(3)
    void SumSignStage();             // stage 1 of problems 2 to 4: the sign and its reason F$
    void SumAbsoluteStage(const std::string& operation);  // stage 2: |a| op |b|, the larger first

    // ---- Subtractions as additions of the opposite, problems 5 to 8 (Subtractions.cpp) -------
    // Problem n's numbers: T(1) drawn again alone while it equals FMAESU (signed), T(2), the
    // difference T(3), and the addition T(21) + T(22) it becomes.
    void DrawSubtractionOperands(int n);
    Place SetUpSubtraction(int n);
    void SubtractionStage1();        // the rule and the exercise again
    void SubtractionStage2();        // the addition, the changed addend in another colour
    void SubtractionStage3();        // the difference

    // ---- Problems (Problem01.cpp to Problem09.cpp) ------------------------------------------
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
    Place DorvikProblem04SetUp();          // (-a)+(-b)
    void DorvikProblem04Stage1();
    void DorvikProblem04Stage2();
    void DorvikProblem04Stage3();
    Place DorvikProblem05SetUp();          // (+a)-(+b)
    void DorvikProblem05Stage1();
    void DorvikProblem05Stage2();
    void DorvikProblem05Stage3();
    Place DorvikProblem06SetUp();          // (+a)-(-b)
    void DorvikProblem06Stage1();
    void DorvikProblem06Stage2();
    void DorvikProblem06Stage3();
    Place DorvikProblem07SetUp();          // (-a)-(+b)
    void DorvikProblem07Stage1();
    void DorvikProblem07Stage2();
    void DorvikProblem07Stage3();
    Place DorvikProblem08SetUp();          // (-a)-(-b)
    void DorvikProblem08Stage1();
    void DorvikProblem08Stage2();
    void DorvikProblem08Stage3();

    // Problem 9, the notebook exercise on terms and the laws of addition (Problem09.cpp)
    Place DorvikProblem09SetUp();
    void DorvikProblem09Stage1();          // the three stages draw nothing: the learner grades alone
    void DorvikProblem09Stage2();
    void DorvikProblem09Stage3();
    void DrawTermsSheet();           // the sums and the five questions with their boxed labels
    // One question in colour 15 from (64, y): the text before, the label in its box, the rest.
    void DrawQuestion(float y, const std::string& before, const std::string& label, const std::string& after);
    void DrawTermsAnswers();         // the answers under the sheet, X$(1) and X$(2) made first

    // ---- Carried, called by no problem (ReduceFractionShort.cpp) ----------------------------
    void ReduceFractionShort();      // DS/DB reduced, A2_s, A3_s and TKAI1_s; no "+" forms
};
