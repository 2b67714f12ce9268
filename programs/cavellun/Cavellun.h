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

// Like-denominator set k (1 to 4), over the prime p in T(1): the signs of its two addends, the
// places in T() of its numerators a and b, of its signed numerator firstSign·a + secondSign·b
// and of that over p; the place in F$() of the sign text of its sum, and the column X() that a
// subtraction's rows start from.
struct CavellunLikeSet {
    float firstSign, secondSign;
    int a, b, sum, value;
    int sumSign;
    int column;
};
inline constexpr CavellunLikeSet kLikeSets[5] = {
    {},
    {1, 1, 2, 3, 4, 5, 1, 31},        // ① (+a/p)+(+b/p)
    {1, -1, 12, 13, 14, 15, 2, 32},   // ② (+a/p)+(-b/p)
    {-1, 1, 22, 23, 24, 25, 3, 33},   // ③ (-a/p)+(+b/p)
    {-1, -1, 32, 33, 34, 35, 4, 34},  // ④ (-a/p)+(-b/p)
};

// Unlike-denominator set k (1, 2) of two fractions a/p and b/q: the places in T() of p, a, q
// and b, of the common denominator p·q, of the numerators a·q and b·p over it and of their sum;
// the places in F$() of the addends' signs, of the result's sign and of the subtrahend's sign
// as a subtraction shows it. Set 1's addends have like signs, set 2's opposite ones.
struct CavellunUnlikeSet {
    int p, a, q, b;
    int common, aq, bp, sum;
    int firstSign, secondSign, resultSign, subtrahendSign;
    bool signsAlike;
};
inline constexpr CavellunUnlikeSet kUnlikeSets[3] = {
    {},
    {1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 1, 5, true},
    {21, 22, 23, 24, 25, 26, 27, 28, 2, 3, 4, 6, false},
};

class Cavellun : public Drill {
public:
    explicit Cavellun(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    float XI2 = 0, YI2 = 0;  // pen after the exercise of set ②, where its working goes on
    float XI3 = 0, YI3 = 0;  // the same for set ③
    float XI4 = 0, YI4 = 0;  // the same for set ④
    std::string X1_s, X2_s;  // copies of the numerators of a difference row, the larger one first

    // The pen pair of set k: XI1, YI1 (the library's) to XI4, YI4.
    struct Pen {
        float& x;
        float& y;
    };
    Pen Anchor(int k);

    // ---- Operand sets (OperandSets.cpp) ------------------------------------------------------
    void FillPrimePool();          // X(1) to X(8) = 2, 3, 5, 7, 11, 13, 17, 19
    // DS/DB reduced: RAB$(k) the worked result, TKAI$(k,1) the key the set keeps.
    void ReduceSetSum(int k, float numerator, float denominator, CavellunSetKey key);
    void DrawLikeDenominator();    // the pool, then p from 7, 11, 13, 17 into T(1)
    void DrawLikeSetNumerators(int k);  // a and b of like set k, each from 1 to p - 1
    // Like set k's signed numerator and its value over p; reduced into RAB$(k), TKAI$(k,1).
    void ReduceLikeSet(int k, CavellunSetKey key);
    // p drawn again with set ①'s numerators while it repeats FMAESU; sets ① to ④.
    void LikeDenominatorSets(CavellunSetKey key);
    // Unlike set k without its sum: p from 7, 11, 13, q from 2, 3, 5, a below p, b below q
    // (drawn p, q, a, b), then p·q, a·q and b·p. The pool must be filled.
    void DrawUnlikeDenominatorSet(int k);
    void DrawGuardedUnlikeDenominatorSet();  // set 1, drawn again while p repeats FMAESU
    // Problems 5 and 6: set 1 (guarded) and its sign F(1), set 2 with the opposite signs F(2),
    // F(3). F(1) signs set 1's sum only when signSetOne.
    void UnlikeDenominatorSets(bool signSetOne);
    // Set 1's numerators added, T(8), and the sum signed by a drawn F(1) for the reduction.
    void SignSetOneAlike();
    // Set 2 as an addition of opposite signs: F(2) drawn, F(3) = -F(2), T(28) the signed sum.
    void SignSetTwoOppositely();
    // Unlike set k (1, 2) of denominators 7m, 7n: m taken out of the pool 2, 3, 5, n from the two
    // left, a below m, b below n. Set 1 is guarded by FMAESU and signed alike, set 2 signed
    // oppositely.
    void SevenfoldDenominatorSet(int k);

    // ---- Texts, set-up steps and layout (SharedSteps.cpp) -------------------------------------
    static std::string Bracketed(const std::string& sign, const std::string& numerator, const std::string& denominator);
    // Set k's two fractions in brackets joined by op, the first with the set's own sign, the
    // second with the sign given (like sets: its value, unlike sets: its text).
    std::string LikeSetPair(int k, const std::string& op, float secondSign);
    std::string UnlikeSetPair(int k, const std::string& op, const std::string& secondSign);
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

    // ---- The common-denominator panel and rows of working (SharedSteps.cpp) --------------------
    void DrawCommonDenominatorPanel(float x);   // how to bring to a common denominator, y 72 to 135
    void DrawAtAnchor(int k, float colour, const std::string& text);  // moves set k's pen on
    void DrawSignStep(int k);                   // "=" and the sign of set k's sum
    // The numerators at T(first) and T(second) as "larger-smaller" over the denominator.
    std::string LargerFirstDifference(int first, int second, const std::string& denominator);
    // Like set k's numerators over p: a+b when their signs agree, else larger - smaller.
    std::string LikeSetWorkedFraction(int k);
    void DrawLikeDenominatorResult(int k);      // "=" and RAB$(k); the pen pair stays
    void DrawCommonDenominatorNotes(int k, float x, float y);  // p·q and a·q, b·p of unlike set k
    // "=(±a·q/pq)+(±b·p/pq)" of unlike set k at (X(31) + 16, Y(32)); set k's pen after it.
    void DrawCommonDenominatorSum(int k);
    void DrawSignNotes(int k);                  // the sign and the step to take, after set k's pen
    // Unlike set k's numerators over p·q: their sum in set 1, the larger minus the smaller in set 2.
    std::string UnlikeSetWorkedFraction(int k);
    void DrawUnlikeWorkedRow(int k);            // "=", the sign and the fraction at Y(33)
    void DrawUnlikeResult(int k);               // "=" and RAB$(k) at Y(34)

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
    const std::string& UnlikeSetSign(int k, int addend);  // the sign text of addend 1 or 2
    void UnlikeDenominatorStage1(int k);   // the panels and the notes after set k's exercise
    Place CavellunProblem05SetUp();        // (±a/p)+(±b/q), like signs
    void CavellunProblem05Stage1();
    void CavellunProblem05Stage2();
    void CavellunProblem05Stage3();
    Place CavellunProblem06SetUp();        // (±a/p)+(∓b/q), unlike signs
    void CavellunProblem06Stage1();
    void CavellunProblem06Stage2();
    void CavellunProblem06Stage3();

    // ---- Problems 7 to 10: subtraction over one prime --------------------------------------
    // Like set k shown as ①…④ and the subtraction that its addition rewrites.
    Place ShowLikeDenominatorSubtraction(int k);
    Place SetUpLikeDenominatorSubtraction(int k);  // problems 8 to 10 show set k = 2 to 4
    void LikeSubtractionStage1(int k);    // the rules and the exercise as an addition
    void LikeSubtractionStage2(int k);    // "=", the sign and the worked fraction
    void DrawLikeSubtractionResult(int k);
    Place CavellunProblem07SetUp();        // (+a/p)-(-b/p)
    void CavellunProblem07Stage1();
    void CavellunProblem07Stage2();
    void CavellunProblem07Stage3();
    Place CavellunProblem08SetUp();        // (+a/p)-(+b/p)
    void CavellunProblem08Stage1();
    void CavellunProblem08Stage2();
    void CavellunProblem08Stage3();
    Place CavellunProblem09SetUp();        // (-a/p)-(-b/p)
    void CavellunProblem09Stage1();
    void CavellunProblem09Stage2();
    void CavellunProblem09Stage3();
    Place CavellunProblem10SetUp();        // (-a/p)-(+b/p)
    void CavellunProblem10Stage1();
    void CavellunProblem10Stage2();
    void CavellunProblem10Stage3();

    // ---- Problems 11 to 14: subtraction over unlike denominators -----------------------------
    void WriteSetOneSignTexts();           // F$(1) the sign, F$(5) the subtrahend's in the exercise
    void WriteSetTwoSignTexts();           // F$(2), F$(3), the subtrahend's F$(6), the result's F$(4)
    // Unlike set k shown as ① or ②, the subtrahend with the sign the addition reverses; the
    // pen after the exercise in set k's pair. positive: the result is above 0.
    Place ShowUnlikeDenominatorSubtraction(int k, bool positive);
    void UnlikeSubtractionStage1(int k);   // the rules, the addition and the common denominator
    void DrawCommonDenominatorStep(int k);  // both fractions over p·q and the sign notes
    void DrawReductionLine(int k);         // the result and "約分する。"; XI1, YI1 after the result
    Place CavellunProblem11SetUp();        // (±a/p)-(∓b/q)
    void CavellunProblem11Stage1();
    void CavellunProblem11Stage2();
    void CavellunProblem11Stage3();
    Place CavellunProblem12SetUp();        // (±a/p)-(±b/q)
    void CavellunProblem12Stage1();
    void CavellunProblem12Stage2();
    void CavellunProblem12Stage3();
    Place CavellunProblem13SetUp();        // (±a/7m)-(∓b/7n)
    void CavellunProblem13Stage1();
    void CavellunProblem13Stage2();
    void CavellunProblem13Stage3();
    Place CavellunProblem14SetUp();        // (±a/7m)-(±b/7n)
    void CavellunProblem14Stage1();
    void CavellunProblem14Stage2();
    void CavellunProblem14Stage3();
};
