#pragma once
// Ambrel: addition and subtraction of signed decimals.
#include <string>
#include <utility>

#include "programs/ambrel/AmbrelOperands.h"
#include "shell/Drill.h"

// How an answer key takes the text of its sum: the addition problems write it plain (a negative
// sum in brackets) and accept it with "+" too; the subtraction problems write a positive sum
// with its "+" and accept it without too.
enum class AmbrelSumText { Plain, Signed };

class Ambrel : public Drill {
public:
    explicit Ambrel(platform::Host& host);
    void SetProgramConstants() override;

    // ---- Operand sets and their texts (OperandSets.cpp) ---------------------------------------
    float DrawRaisedWhole(const AmbrelOperandRule& rule);  // one operand, signed, not yet scaled
    void MakeAmbrelOperandSet(int s, const AmbrelSetRule& rule);  // set s into T(10s+1) to T(10s+6)
    void MakeAmbrelOperandSets(const AmbrelSetRules& rules);      // sets ① to ④, repeat guard on T(1)
    void DrawAmbrelOperandSets();    // the one-decimal sets of problems 1 to 4
    void DrawAmbrelHundredthsOperandSets(const AmbrelSetRule& setOne, bool largerFirst = true);  // problems 5 to 8 and 13 to 16
    void AddAmbrelLeadingZeros();    // "0" before the point of sums and absolute sums below 1
    void BracketAmbrelNegatives();   // negative operands and sums in brackets
    void WriteAmbrelOperandTexts();  // NumbersToStrings, then the zeros and the brackets

    // ---- Steps the set-ups and stages share (SharedSteps.cpp) ---------------------------------
    void DrawAmbrelExercise(const std::string& exercise);  // instruction and exercise; XI1, YI1
    void FillAmbrelAnswerKey(const std::string& label, int sum, AmbrelSumText text = AmbrelSumText::Plain);  // one field, the sum at T(sum)
    void DrawAmbrelColumn(const AmbrelColumn& column, const std::string& first, const std::string& second);
    void FinishAmbrelColumn(const AmbrelColumn& column, const std::string& result, const std::string& answer);
    void DrawAmbrelColumnResult(const AmbrelColumn& column, const std::string& result);  // under the rule

    // ---- Problems 1 to 4: signed one-decimal sums (Problem01.cpp to Problem04.cpp) ------------
    Place AmbrelProblem01SetUp();
    void AmbrelProblem01Stage1();
    void AmbrelProblem01Stage2();
    void AmbrelProblem01Stage3();
    Place AmbrelProblem02SetUp();
    void AmbrelProblem02Stage1();
    void AmbrelProblem02Stage2();
    void AmbrelProblem02Stage3();
    Place AmbrelProblem03SetUp();
    void AmbrelProblem03Stage1();
    void AmbrelProblem03Stage2();
    void AmbrelProblem03Stage3();
    Place AmbrelProblem04SetUp();
    void AmbrelProblem04Stage1();
    void AmbrelProblem04Stage2();
    void AmbrelProblem04Stage3();

    // ---- Problems 5 to 8: two-decimal operands and wider columns (Problem05.cpp to Problem08.cpp)
    Place AmbrelProblem05SetUp();
    void AmbrelProblem05Stage1();
    void AmbrelProblem05Stage2();
    void AmbrelProblem05Stage3();
    Place AmbrelProblem06SetUp();
    void AmbrelProblem06Stage1();
    void AmbrelProblem06Stage2();
    void AmbrelProblem06Stage3();
    Place AmbrelProblem07SetUp();
    void AmbrelProblem07Stage1();
    void AmbrelProblem07Stage2();
    void AmbrelProblem07Stage3();
    Place AmbrelProblem08SetUp();
    void AmbrelProblem08Stage1();
    void AmbrelProblem08Stage2();
    void AmbrelProblem08Stage3();

    // ---- Steps the subtraction problems share (Subtraction.cpp) -------------------------------
    void DrawAmbrelSubtractionSets();     // sets ① to ④ of problems 9 to 12, as additions of the opposite
    void DrawAmbrelHundredthsSubtractionSets();  // problems 13 to 16: the sets of 5 to 8, in drawn order
    void SignAmbrelPositiveSums();        // "+" before the text of every positive sum
    void WriteAmbrelSubtractionTexts();   // NumbersToStrings, then the zeros and the "+"
    void DrawAmbrelSubtractionExercise(const std::string& exercise);  // instruction, anchors X(31..34), Y(31..34), exercise
    void DrawAmbrelWorkingRow(int row, float colour, const std::string& text);  // row 1 to 3 under the exercise
    // The larger absolute value of set s first, the smaller second; F$ the sign of the larger's operand.
    std::pair<std::string, std::string> OrderAmbrelDifference(int s);
    void DrawAmbrelColumnWithHeading(const AmbrelColumn& column, const std::string& first, const std::string& second);

    // ---- Problems 9 to 12: subtraction as addition of the opposite (Problem09.cpp to Problem12.cpp)
    Place AmbrelProblem09SetUp();
    void AmbrelProblem09Stage1();
    void AmbrelProblem09Stage2();
    void AmbrelProblem09Stage3();
    Place AmbrelProblem10SetUp();
    void AmbrelProblem10Stage1();
    void AmbrelProblem10Stage2();
    void AmbrelProblem10Stage3();
    Place AmbrelProblem11SetUp();
    void AmbrelProblem11Stage1();
    void AmbrelProblem11Stage2();
    void AmbrelProblem11Stage3();
    Place AmbrelProblem12SetUp();
    void AmbrelProblem12Stage1();
    void AmbrelProblem12Stage2();
    void AmbrelProblem12Stage3();

    // ---- Problems 13 to 16: subtraction with the operands of problems 5 to 8 (Problem13.cpp to Problem16.cpp)
    Place AmbrelProblem13SetUp();
    void AmbrelProblem13Stage1();
    void AmbrelProblem13Stage2();
    void AmbrelProblem13Stage3();
    Place AmbrelProblem14SetUp();
    void AmbrelProblem14Stage1();
    void AmbrelProblem14Stage2();
    void AmbrelProblem14Stage3();
    Place AmbrelProblem15SetUp();
    void AmbrelProblem15Stage1();
    void AmbrelProblem15Stage2();
    void AmbrelProblem15Stage3();
    Place AmbrelProblem16SetUp();
    void AmbrelProblem16Stage1();
    void AmbrelProblem16Stage2();
    void AmbrelProblem16Stage3();
};
