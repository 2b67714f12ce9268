#pragma once
// Cavellun: addition and subtraction of signed fractions with like and unlike denominators.
#include <string>

#include "shell/Drill.h"

// Which of ReduceFraction's answer texts an operand set keeps as its key: the signed one ("+"
// before a result of 0 and above) or the plain one.
enum class CavellunSetKey { Signed, Plain };

// How the answer key accepts a result of 0 and above besides its key: the signed key without its
// "+" (the key is signed), or the plain key with "+" before it, for a positive result only.
enum class CavellunPlusRule { Strip, BeforePositive };

class Cavellun : public Drill {
public:
    explicit Cavellun(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    float XI2 = 0, YI2 = 0;  // pen after the exercise of set ②, where its working goes on
    float XI3 = 0, YI3 = 0;  // the same for set ③
    float XI4 = 0, YI4 = 0;  // the same for set ④
    std::string X1_s, X2_s;  // the numerators of a difference row, the larger one first

    // The pen pair of set k: XI1, YI1 (the library's) to XI4, YI4.
    struct Pen {
        float& x;
        float& y;
    };
    Pen Anchor(int k);

    // ---- Operand sets (OperandSets.cpp) ------------------------------------------------------
    void FillPrimePool();          // X(1) to X(8) = 2, 3, 5, 7, 11, 13, 17, 19
    float DrawSign();              // 1 or -1, even chance
    // DS/DB reduced: RAB$(k) the worked result, TKAI$(k,1) the key the set keeps.
    void ReduceSetSum(int k, float numerator, float denominator, CavellunSetKey key);
    // p from 7, 11, 13, 17 into T(1), drawn again with set ①'s numerators while it repeats
    // FMAESU; sets ① to ④ (a, b, n, n/p at T(10k-8) to T(10k-5)), signs by kLikeSetSigns.
    void LikeDenominatorSets(CavellunSetKey key);
    // One unlike-denominator set at T(base+1) to T(base+7): p from 7, 11, 13, q from 2, 3, 5,
    // a below p, b below q (drawn p, q, a, b), then p·q, a·q and b·p. The pool must be filled.
    void DrawUnlikeDenominatorSet(int base);
    void DrawGuardedUnlikeDenominatorSet();  // the set at T(1), drawn again while p repeats FMAESU
    // Problems 5 and 6: set 1 (guarded) and its sign F(1), set 2 with the opposite signs F(2),
    // F(3). F(1) signs set 1's sum only when signSetOne.
    void UnlikeDenominatorSets(bool signSetOne);

    // ---- Texts, set-up steps and layout (SharedSteps.cpp) -------------------------------------
    static std::string Fraction(const std::string& numerator, const std::string& denominator);
    static std::string Bracketed(const std::string& sign, const std::string& numerator, const std::string& denominator);
    static std::string CircledNumber(int k);  // "①" to "④"
    static std::string SignText(float value);  // " " for 0, then "+" or "-"
    void DrawCavellunExercise(const std::string& exercise);  // instruction, exercise at (64, 234)
    void StoreAnchor(int k);       // set k's pen pair = the pen
    // The one answer field: the key of set k, labelled with its circled number; positive tells
    // BeforePositive whether the result is above 0.
    void FillCavellunAnswerKey(int k, CavellunPlusRule rule, bool positive = false);
    // The columns X(31) to X(34) (the second pair columnStep further right) and the rows from
    // Y(firstRow) = 234 to Y(34), 72 px apart.
    void SetWorkingLayout(float columnStep, int firstRow);

    // ---- Rule panels and rows of working (SharedSteps.cpp) ------------------------------------
    void DrawSumRulesPanel(float x);            // the sign rules of a sum, y 72 to 162
    void DrawCommonDenominatorPanel(float x);   // how to bring to a common denominator, y 72 to 135
    void DrawSubtractionAndAdditionRules();     // subtraction as addition, then the sum rules
    void DrawAtAnchor(int k, float colour, const std::string& text);  // moves set k's pen on
    void DrawSignStep(int k);                   // "=" and the sign of set k's sum
    void DrawNumeratorSumRow(int k);            // a+b over p
    void DrawLargerFirstDifferenceRow(int k);   // larger - smaller over p
    void DrawLikeDenominatorResult(int k);      // "=" and RAB$(k); the pen pair stays
    void DrawCommonDenominatorNotes(int base, float x, float y);  // p·q and a·q, b·p of a set
    // "=(±a·q/pq)+(±b·p/pq)" of unlike set k at (X(31) + 16, Y(32)); set k's pen after it.
    void DrawCommonDenominatorSum(int k);
    void DrawSignNotes(int k, const std::string& sign, const std::string& then);  // after set k's pen

    // ---- Problems 1 to 4: like denominators, the sums of the four sign patterns ---------------
    Place SetUpLikeDenominatorSum(int k);  // shows set k as problem k
    Place CavellunProblem01SetUp();        // (+a/p)+(+b/p)
    void CavellunProblem01Stage1();
    void CavellunProblem01Stage2();
    void CavellunProblem01Stage3();
    Place CavellunProblem02SetUp();        // (+a/p)+(-b/p)
    void CavellunProblem02Stage1();
    void CavellunProblem02Stage2();
    void CavellunProblem02Stage3();
    Place CavellunProblem03SetUp();        // (-a/p)+(+b/p)
    void CavellunProblem03Stage1();
    void CavellunProblem03Stage2();
    void CavellunProblem03Stage3();
    Place CavellunProblem04SetUp();        // (-a/p)+(-b/p)
    void CavellunProblem04Stage1();
    void CavellunProblem04Stage2();
    void CavellunProblem04Stage3();

    // ---- Problems 5 and 6: unlike denominators, through the common denominator ---------------
    Place SetUpUnlikeDenominatorSum(int k);  // shows set k as problem 4 + k
    void WriteUnlikeDenominatorTexts();    // number texts, sign texts F$(1) to F$(4), layout
    const std::string& UnlikeSetSign(int k, int addend);  // F$(1) twice in set 1, F$(2), F$(3) in set 2
    void UnlikeDenominatorStage1(int k);   // the panels and the notes after set k's exercise
    Place CavellunProblem05SetUp();        // (±a/p)+(±b/q), like signs
    void CavellunProblem05Stage1();
    void CavellunProblem05Stage2();
    void CavellunProblem05Stage3();
    Place CavellunProblem06SetUp();        // (±a/p)+(∓b/q), unlike signs
    void CavellunProblem06Stage1();
    void CavellunProblem06Stage2();
    void CavellunProblem06Stage3();

    // ---- Problem 7: the first subtraction ----------------------------------------------------
    Place CavellunProblem07SetUp();        // (+a/p)-(-b/p)
    void CavellunProblem07Stage1();
    void CavellunProblem07Stage2();
    void CavellunProblem07Stage3();
};

// The signs of the two addends of like-denominator set k (1 to 4).
struct CavellunSetSigns {
    float first, second;
};
inline constexpr CavellunSetSigns kLikeSetSigns[5] = {{0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
