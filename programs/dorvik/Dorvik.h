#pragma once
// Dorvik: addition and subtraction of signed integers, sums of several terms, sums
// without signs and brackets, the laws of addition.
#include <initializer_list>
#include <string>

#include "programs/dorvik/FramedTextBoxes.h"

class Dorvik : public FramedTextBoxes {
public:
    explicit Dorvik(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    std::string F1_s;            // sign of the sum, "+" or "-"

    // ---- Steps the problems share (SharedSteps.cpp) -----------------------------------------
    std::string SignedNumberText(float value);  // sign always written: +7, -3, 0
    std::string Bracketed(float value, const std::string& text);  // (+3) or (-3)
    void BracketOperandTexts(int last);  // T$(1) to T$(last) bracketed with their sign; 0 stays bare
    // NumbersToStrings, T$(1) to T$(lastOperand) as operands, T$(3) the signed result text.
    void WriteIntegerTexts(int lastOperand);
    std::string ExerciseText(const std::string& operation);  // "① T$(1)" operation "T$(2)"
    void DrawIntegerExercise(const std::string& operation);  // instruction and exercise in the frame
    void FillIntegerAnswerKey();     // one field: T$(3), and without "+" when positive
    // One answer field labelled label: the expected text and an alternative ("" for none).
    std::string NormalizedKey(const std::string& text);  // without "(", ")" and "+", through A_s
    // "+" in front of the texts of the positive numbers first to last.
    void SignPositiveTexts(Texts<41>& texts, const Numbers<41>& numbers, int first, int last);
    // texts(first) to texts(last), operation between each two.
    std::string JoinTerms(const Texts<41>& texts, int first, int last, const std::string& operation);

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

    // ---- Sums of several terms with term-box diagrams, problems 10 to 15 (SeveralTerms.cpp) -----
    // Problem n's numbers: a three-term set T(1) to T(9) and a four-term set T(21) to T(35), the
    // guard on T(1), copied to F(); their texts bracketed with their signs (problems 10 to 13) or
    // in short form (14, 15): the texts that the exercise, the stages and the key are made of.
    void MakeSeveralTerms(int n);
    std::string SeveralTermsExercise(int n);  // "① " or "② " and the terms of the set shown
    void FillSeveralTermsKey(int n);  // the value of the sum shown, or its short form
    Place SetUpSeveralTerms(int n);  // problem n's set-up; problem 11's lays out the diagram grid too
    // Stage 1 of problems 10 to 13: the rule, the exercise again at (32, exerciseY), the hint.
    void RewriteAsAdditions(int n, float exerciseY, float hintX, float hintY);
    // Stage 3 of problems 10 and 11: the sums of the positive and of the negative terms, the value.
    void PartialSumsAndValue(int sums, float y, float rowY);
    void SetDiagramGrid();           // X(31) to X(34), Y(31) to Y(34): where the diagram stands
    void StartTermDiagram(int n);    // the diagram's label and its first row, the exercise's terms
    void SetOperatorTexts(std::initializer_list<const char*> operators);  // X$(1), X$(2), ... of a row
    // One row of term boxes from the pen (x, y): the operator X$(j) in front of term first + j - 1
    // at y + 7, then its box text in a 48 x 32 box painted by the sign of T(); with the corner
    // rule a term after "-" gets a corner box. The first operator in firstOperatorColour, the
    // others in 13.
    void TermBoxRow(float x, float y, int first, int last, const Texts<41>& boxTexts, bool cornerRule = false,
                    float firstOperatorColour = 13);

    // ---- Problems (Problem01.cpp to Problem15.cpp) ------------------------------------------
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

    Place DorvikProblem10SetUp();          // (+a)-(-b)+(-c)
    void DorvikProblem10Stage1();
    void DorvikProblem10Stage2();
    void DorvikProblem10Stage3();
    Place DorvikProblem11SetUp();          // (+a)-(+b)-(-c)-(+d)
    void DorvikProblem11Stage1();
    void DorvikProblem11Stage2();
    void DorvikProblem11Stage3();
    Place DorvikProblem12SetUp();          // (+a)-(-b)+(-c) written short
    void DorvikProblem12Stage1();
    void DorvikProblem12Stage2();
    void DorvikProblem12Stage3();
    Place DorvikProblem13SetUp();          // (+a)-(+b)-(-c)-(+d) written short
    void DorvikProblem13Stage1();
    void DorvikProblem13Stage2();
    void DorvikProblem13Stage3();
    Place DorvikProblem14SetUp();          // a-b-c
    void DorvikProblem14Stage1();
    void DorvikProblem14Stage2();
    void DorvikProblem14Stage3();
    Place DorvikProblem15SetUp();          // a-b-c+d
    void DorvikProblem15Stage1();
    void DorvikProblem15Stage2();
    void DorvikProblem15Stage3();

    // ---- Carried, called by no problem (ReduceFractionShort.cpp) ----------------------------
    void ReduceFractionShort();      // DS/DB reduced, A2_s, A3_s and TKAI1_s; no "+" forms
};
