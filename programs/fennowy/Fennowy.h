#pragma once
// Fennowy: multiplication and division of signed integers and decimals, with column
// multiplication and long division.
#include <string>

#include "programs/fennowy/FennowyWholeProblems.h"
#include "shell/Drill.h"

class Fennowy : public Drill {
public:
    explicit Fennowy(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    float P1 = 0, P2 = 0;  // signs of the first and second operand: flags 0 or 1, then -1 or 1

    // ---- Steps every set-up shares (SharedSteps.cpp) -----------------------------------------
    void BeginFennowySetUp(float n);  // IM = n, the work area cleared, badge and frame, fields emptied
    void DrawFennowyExercise(const std::string& exercise);  // the instruction and the exercise at (64, 99)
    void FillFennowyAnswerKey(FennowySecondForm form);      // one field " ① ": T$(3) and its second form
    void FillSpareAnswerTexts();  // TANI$(3), TANI$(4), TKAI$(2,2): texts one answer field never reads
    Place EndFennowySetUp();      // the empty prompt above the answer line, KAI = 0, the driver

    // ---- Explanation stages of a signed product or quotient (SignStages.cpp) ------------------
    void DrawRuleLineStage(const FennowyOperation& operation, const char* rule, const char* reason);
    void DrawSignTableStage(const FennowyOperation& operation);
    void DrawExerciseWithSign(const FennowyOperation& operation);  // rows 198 and 234; XI1, YI1
    void DrawAbsoluteValueStage(const FennowyOperation& operation);  // stage 2
    void DrawSignedResultStage();                                    // stage 3

    // ---- Two signed whole numbers, problems 1 to 8 (SignedWholeNumbers.cpp) -------------------
    Place SetUpSignedWholeNumbers(const FennowyWholeProblem& problem);
    void MakeSignedWholeNumbers(const FennowyWholeProblem& problem);  // numbers and texts, no drawing
    void ApplySignRules();        // the flags P1, P2 to signs; never two positive operands

    // ---- Problems (Problem01.cpp to Problem08.cpp) ------------------------------------------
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
};
