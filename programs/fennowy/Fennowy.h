#pragma once
// Fennowy: multiplication and division of signed integers and decimals, with column
// multiplication and long division.
#include <string>

#include "programs/fennowy/FennowyProblems.h"
#include "shell/Drill.h"

class Fennowy : public Drill {
public:
    explicit Fennowy(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    // The operands' sign flags and signs are the drill state's P1 and P2.
    float TM = 0;          // long division: x one cell left of the dividend's first cell
    float TE = 0;          // long division: x just right of the dividend's last digit

    // ---- Steps every set-up shares (SharedSteps.cpp) -----------------------------------------
    void BeginFennowySetUp(float n);  // IM = n, the work area cleared, badge and frame, fields emptied
    void DrawFennowyExercise(const std::string& exercise);  // the instruction and the exercise at (64, 99)
    void FillFennowyAnswerKey(int answer, FennowySecondForm form, SecondAnswer second = SecondAnswer::Alternative,
                              const char* label = " ① ");  // one field: T$(answer)
    void DrawFennowyBar(float x, float y, int cells);  // "―" cells in colour 15 through DrawString

    // ---- Explanation stages of a signed product or quotient (SignStages.cpp) ------------------
    void DrawRuleLineStage(const FennowyOperation& operation, const char* rule, const char* reason);
    void DrawSignTableStage(const FennowyOperation& operation);
    void DrawExerciseWithSign(const FennowyOperation& operation);  // rows 198 and 234; XI1, YI1
    void DrawAbsoluteValueStage(const FennowyOperation& operation);  // stage 2
    void DrawSignedResultStage();                                    // stage 3

    // ---- Two signed numbers, problems 1 to 8, 11, 12, 15 and 16 (SignedNumbers.cpp) ----------
    Place SetUpSignedNumbers(const FennowySignProblem& problem);
    void MakeSignedNumbers(const FennowySignProblem& problem);  // numbers and texts, no drawing
    void ApplySignRules();        // the flags P1, P2 to signs; never two positive operands

    // ---- Column products, problems 9 and 10 (ColumnProducts.cpp) -----------------------------
    Place SetUpColumnProduct(const FennowyColumnProblem& problem);
    void MakeColumnProduct(const FennowyColumnProblem& problem);  // numbers and texts, no drawing
    void DrawColumnFactors();      // stage 1: the factors over the rule, the whole numbers' product begun
    void DrawColumnWholeProduct(); // stage 2: the product of the whole numbers
    void DrawColumnPoint();        // stage 3: the product's point, counted from the right, and the answer

    // ---- Long divisions, problems 13 and 14 (LongDivision.cpp; numbers in Problem13.cpp, 14) --
    void MakeWholeQuotientDivision();    // problem 13's numbers and texts, no drawing
    void MakeDecimalQuotientDivision();  // problem 14's numbers and texts, no drawing
    FennowyLongDivision WholeQuotientDivision() const;    // problem 13's division as its set-up left it
    FennowyLongDivision DecimalQuotientDivision() const;  // problem 14's
    void DrawLongDivisionLayout(const FennowyLongDivision& division);   // stage 1: both points moved
    void DrawLongDivisionWorking(const FennowyLongDivision& division);   // stage 2: as whole numbers
    void DrawLongDivisionAnswer(const FennowyLongDivision& division);   // stage 3: the quotient's point
    void StrikeDecimalPoint(float x);  // the stroke across a point drawn with the pen at (x, 198)

    // ---- Problems (Problem01.cpp to Problem16.cpp) ------------------------------------------
    Place FennowyProblem01SetUp();  // (-a)×b
    void FennowyProblem01Stage1();
    void FennowyProblem01Stage2();
    void FennowyProblem01Stage3();
    Place FennowyProblem02SetUp();  // a×(-b)
    void FennowyProblem02Stage1();
    void FennowyProblem02Stage2();
    void FennowyProblem02Stage3();
    Place FennowyProblem03SetUp();  // (-a)×(-b)
    void FennowyProblem03Stage1();
    void FennowyProblem03Stage2();
    void FennowyProblem03Stage3();
    Place FennowyProblem04SetUp();  // a×b with random signs, at least one negative
    void FennowyProblem04Stage1();
    void FennowyProblem04Stage2();
    void FennowyProblem04Stage3();
    Place FennowyProblem05SetUp();  // (-ab)÷b
    void FennowyProblem05Stage1();
    void FennowyProblem05Stage2();
    void FennowyProblem05Stage3();
    Place FennowyProblem06SetUp();  // ab÷(-b)
    void FennowyProblem06Stage1();
    void FennowyProblem06Stage2();
    void FennowyProblem06Stage3();
    Place FennowyProblem07SetUp();  // (-ab)÷(-b)
    void FennowyProblem07Stage1();
    void FennowyProblem07Stage2();
    void FennowyProblem07Stage3();
    Place FennowyProblem08SetUp();  // ab÷b with random signs, at least one negative
    void FennowyProblem08Stage1();
    void FennowyProblem08Stage2();
    void FennowyProblem08Stage3();
    Place FennowyProblem09SetUp();  // ab × 0.c in columns
    void FennowyProblem09Stage1();
    void FennowyProblem09Stage2();
    void FennowyProblem09Stage3();
    Place FennowyProblem10SetUp();  // a.b × 0.c in columns
    void FennowyProblem10Stage1();
    void FennowyProblem10Stage2();
    void FennowyProblem10Stage3();
    Place FennowyProblem11SetUp();  // 0.a × 0.b, exactly one factor negative
    void FennowyProblem11Stage1();
    void FennowyProblem11Stage2();
    void FennowyProblem11Stage3();
    Place FennowyProblem12SetUp();  // (-0.a) × (-0.b)
    void FennowyProblem12Stage1();
    void FennowyProblem12Stage2();
    void FennowyProblem12Stage3();
    Place FennowyProblem13SetUp();  // d.d ÷ 0.b with a whole quotient, as a long division
    void FennowyProblem13Stage1();
    void FennowyProblem13Stage2();
    void FennowyProblem13Stage3();
    Place FennowyProblem14SetUp();  // 0.dd ÷ 0.b = 0.q, as a long division
    void FennowyProblem14Stage1();
    void FennowyProblem14Stage2();
    void FennowyProblem14Stage3();
    Place FennowyProblem15SetUp();  // (0.a·0.b) ÷ 0.b, exactly one operand negative
    void FennowyProblem15Stage1();
    void FennowyProblem15Stage2();
    void FennowyProblem15Stage3();
    Place FennowyProblem16SetUp();  // (-0.a·0.b) ÷ (-0.b)
    void FennowyProblem16Stage1();
    void FennowyProblem16Stage2();
    void FennowyProblem16Stage3();
};
