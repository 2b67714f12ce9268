#pragma once
// Bostrain: multiplication and division with signed fractions and integers, reciprocals,
// products of several factors.
#include <initializer_list>
#include <string>

#include "shell/Drill.h"

class Bostrain : public Drill {
public:
    explicit Bostrain(platform::Host& host);
    void SetProgramConstants() override;

    // ---- State of the problem sections ------------------------------------------------------
    // Pens kept after a formula row, where a later stage goes on or writes beside it (XI1, YI1
    // are the library's; problems 8 and 10 pair XI1 with YI2).
    float XI2 = 0, YI2 = 0;
    float XI3 = 0, YI3 = 0;
    float XI4 = 0, YI4 = 0;

    // ---- Steps the problems share (SharedSteps.cpp) -----------------------------------------
    void FillPool(std::initializer_list<float> values);  // X(1) on = values, in their order
    void FillPrimePool();              // X(1) to X(9) = 1, 2, 3, 5, 7, 11, 13, 17, 19
    float DrawFromPrimePool(float n, float m);  // the prime at the drawn position P = INT(RND * n + m)
    void TakeOutOfPrimePool(float last);  // X(P) to X(last) move down one; X(last + 1) stays, a copy
    // F(first) to F(first + count - 1) drawn, F(product) their product.
    void DrawFactorSigns(int first, int count, int product);
    void WriteSignTexts(int last);     // F$(1) to F$(last): "+" where F() is 1, else "-"
    void DrawSignRulePanel();          // the four sign rules of a product, right of the frame
    std::string WithoutPlusSigns(const std::string& text);  // through A$ and StripPlusSigns

    // A fraction reduced by ReduceFraction, as a problem keeps it: the working that stage 3 draws
    // after "=", and the answer key with its sign written.
    struct ReducedResult {
        std::string working;
        std::string key;
    };
    // numerator/denominator reduced; the working is the given fraction, "=" and the result (A31$).
    ReducedResult ReduceSignedFraction(float numerator, float denominator);
    void KeepResult(int row, const ReducedResult& result);  // RAB$(row) = its working, TKAI$(1,1) = its key

    // The instruction, the exercise at (64, 234) below the frame, and the pen after it into the anchor.
    void DrawExercise(const std::string& exercise, float& xi, float& yi);
    void DrawWorkingRow(int row, float colour, const std::string& text);  // row 1 to 4 under it: y 306 to 522, x 80

    // One answer field for a result key with its sign written; either way the result is right
    // without and with "+", a negative one only with its "-". The expected text is the key as
    // written (SignedFirst) or without its "+" (PlainFirst), the alternative the other form.
    void FillSignedFirstAnswerKey(const std::string& label, const std::string& key);
    void FillPlainFirstAnswerKey(const std::string& label, const std::string& key);

    // ---- Operand sets of two fractions, problems 1 to 4 and 8 to 11 (FractionProducts.cpp) -----
    // Set k (1 to 4) keeps its numbers in T(b+1) to T(b+10), b = 10(k - 1): the shown first
    // denominator and numerator, second denominator and numerator; the factors the denominators
    // and numerators are made of besides the two cross factors (cross(1) and cross(2): F() in the
    // products, Y() in the quotients); the product of the factors, denominator and numerator.
    static int SetBase(int set) { return 10 * (set - 1); }  // b
    void ComposeFractionProduct(int set, const Numbers<41>& cross);  // the four shown terms
    // The product of the set reduced; its working is the result alone (A2$).
    ReducedResult ReduceFractionProduct(int set, float sign);
    ReducedResult ReduceQuotient(int set, float sign);  // the signed quotient, through ReduceSignedFraction
    std::string ProductOverOneBar(int set);  // numerators times, over denominators times
    std::string CancelledProduct(int set);   // the factors left once the cross factors cancel
    void ProductStage1(const std::string& sign, float& xi, float& yi);  // the rules, then "=" and the sign
    void DrawProductOverOneBar(int set, float& xi, float& yi);
    void DrawCancelledProduct(int set, const std::string& sign, float& xi, float& yi);
    void DrawProductResult(int set, float xi, float yi);  // "=" and RAB$(k)

    // ---- Problems 1 to 4 (Problem01.cpp to Problem04.cpp) -----------------------------------
    // Each draws its operand set with the cross factors into `cross`; problems 8, 9 and 11 draw
    // the same sets with theirs in Y().
    void DrawProblem01Set(Numbers<41>& cross);
    void MakeProblem01Fractions();     // numbers under the repeat guard, the product reduced
    Place BostrainProblem01SetUp();    // (+)(+), the cross factor p in the first denominator
    void BostrainProblem01Stage1();
    void BostrainProblem01Stage2();
    void BostrainProblem01Stage3();
    void DrawProblem02Set(Numbers<41>& cross);
    void MakeProblem02Fractions();
    Place BostrainProblem02SetUp();    // (+)(-), the cross factor in the first numerator
    void BostrainProblem02Stage1();
    void BostrainProblem02Stage2();
    void BostrainProblem02Stage3();
    void ReduceCrossPair(int numerator, int denominator);  // T(n) over T(d) reduced; a 1 below shows as 17
    void DrawProblem03Set(Numbers<41>& cross);
    void MakeProblem03Fractions();
    Place BostrainProblem03SetUp();    // (-)(+), the cross pairs reduced before they are shown
    void BostrainProblem03Stage1();
    void BostrainProblem03Stage2();
    void BostrainProblem03Stage3();
    void DrawProblem04Set(Numbers<41>& cross);
    void MakeProblem04Fractions();
    Place BostrainProblem04SetUp();    // (-)(-), two cross factors
    void BostrainProblem04Stage1();
    void BostrainProblem04Stage2();
    void BostrainProblem04Stage3();

    // ---- Reciprocals, problems 5 to 7 (Reciprocals.cpp) --------------------------------------
    // -numerator/denominator into RAB$(shown) and its reciprocal into RAB$(shown + 1) and TKAI$(1,1).
    void ReduceNegativeAndReciprocal(int shown, float numerator, float denominator);
    void DrawReciprocalExercise(const std::string& exercise);  // instruction and exercise in the large frame
    void FillReciprocalAnswerKey(const std::string& label);
    void DrawReciprocalRule();         // stage 1: what a reciprocal is
    void DrawProductWithReciprocal(const std::string& label, int shown);  // stage 2: the product is 1
    void DrawReciprocalConclusion(const std::string& lead, int shown);    // stage 3: so the reciprocal is

    // ---- Problems 5 to 7 (Problem05.cpp to Problem07.cpp) -----------------------------------
    void MakeProblem05Fractions();
    Place BostrainProblem05SetUp();    // the reciprocal of -b/a, a a prime from 5 to 13
    void BostrainProblem05Stage1();
    void BostrainProblem05Stage2();
    void BostrainProblem05Stage3();
    void MakeProblem06Fractions();
    Place BostrainProblem06SetUp();    // the reciprocal of -1/n
    void BostrainProblem06Stage1();
    void BostrainProblem06Stage2();
    void BostrainProblem06Stage3();
    void MakeProblem07Fractions();
    Place BostrainProblem07SetUp();    // the reciprocal of -n
    void BostrainProblem07Stage1();
    void BostrainProblem07Stage2();
    void BostrainProblem07Stage3();

    // ---- Quotients of two signed fractions, problems 8 to 11 (FractionQuotients.cpp) ---------
    std::string Dividend(int set, int sign);  // "(" sign, the first fraction of the set, ")"
    std::string QuotientOfFractions(int set, int sign);     // the dividend "/" the signed divisor
    std::string ProductWithReciprocal(int set, int sign);   // "=" the dividend "*" the signed reciprocal
    void DrawDivisionRule();           // stage 1's first rows: to divide, multiply by the reciprocal
    // A note after the exercise, the product with the reciprocal on the first working row, its sign.
    void DrawProductWithReciprocalRow(const std::string& note, const std::string& product, const std::string& sign,
                                      float& xi, float& yi);
    void QuotientStage1(const std::string& product, const std::string& sign, float& xi, float& yi);
    void QuotientStage2(const std::string& overOneBar, float& xi, float& yi);  // one fraction, "約分する。"
    void QuotientStage3(const std::string& cancelled, int result);  // after cancelling, and the result

    // ---- Problems 8 to 11 (Problem08.cpp to Problem11.cpp) ----------------------------------
    void MakeProblem08Fractions();
    Place BostrainProblem08SetUp();    // (±a/p) / (±q/(b·p)): p cancels crosswise
    void BostrainProblem08Stage1();
    void BostrainProblem08Stage2();
    void BostrainProblem08Stage3();
    void MakeProblem09Fractions();
    Place BostrainProblem09SetUp();    // two primes cancel crosswise; no repeat guard
    void BostrainProblem09Stage1();
    void BostrainProblem09Stage2();
    void BostrainProblem09Stage3();
    void DrawDividendOverInteger();    // set 1: (±c·a/d) and the divisor ±c
    void MakeProblem10Fractions();
    Place BostrainProblem10SetUp();    // (±c·a/d) / (±c)
    void BostrainProblem10Stage1();
    void BostrainProblem10Stage2();
    void BostrainProblem10Stage3();
    void DrawUnitDivisorSet();         // set 4: (±a/(d·p)) and the divisor ±1/(k·p·p)
    void MakeProblem11Fractions();
    Place BostrainProblem11SetUp();    // a signed fraction divided by a signed unit fraction
    void BostrainProblem11Stage1();
    void BostrainProblem11Stage2();
    void BostrainProblem11Stage3();

    // ---- Steps problems 12 to 19 share (SharedSteps.cpp) ----------------------------------------
    void WriteNumberTexts();           // NumbersToStrings, then F$(1) to F$(20) as "+" and "-"
    float DrawEitherOrder(float first, float second);   // P = 1 or 2: first or second
    // T(first) on: `count` different primes from pool places 3 to 7, each draw one place shorter.
    void DrawDistinctPoolPrimes(int first, int count);
    void DrawSignCountPanel();         // the sign of a product from its count of negative factors

    // ---- Products of three and four signed factors, problems 12 to 15 (SignedProducts.cpp) -----
    // The sign panel, the product's sign after the exercise, `row` on the first working row and
    // `note` after it (nothing drawn when empty).
    void SignCountStage1(const std::string& sign, const std::string& row, const std::string& note, float& xi,
                         float& yi);
    // The pair worked out first, noted after the first working row; the product with it below.
    void PairFirstStage2(const std::string& pair, const std::string& row, float xi, float yi);
    void DrawResultRow(const std::string& result);  // "=" and the result, on the third working row

    // ---- Problems 12 to 15 (Problem12.cpp to Problem15.cpp) ---------------------------------
    void DrawIntegerFactorSets();      // problem 12's three factors, then problem 13's four
    std::string Problem12Exercise();
    Place BostrainProblem12SetUp();    // (±a)·(±b)·(-5)
    void BostrainProblem12Stage1();
    void BostrainProblem12Stage2();
    void BostrainProblem12Stage3();
    std::string Problem13Exercise();
    Place BostrainProblem13SetUp();    // (±a)·(±5)·(±b)·(±2)
    void BostrainProblem13Stage1();
    void BostrainProblem13Stage2();
    void BostrainProblem13Stage3();
    void MakeProblem14Fractions();
    std::string Problem14Exercise();
    Place BostrainProblem14SetUp();    // three signed fractions that cancel crosswise
    void BostrainProblem14Stage1();
    void BostrainProblem14Stage2();
    void BostrainProblem14Stage3();
    void MakeProblem15Fractions();
    std::string Problem15Exercise();
    Place BostrainProblem15SetUp();    // a fraction, an integer and a fraction
    void BostrainProblem15Stage1();
    void BostrainProblem15Stage2();
    void BostrainProblem15Stage3();

    // ---- Chains of divisions and products, problems 16 to 19 (ReciprocalProductFrame.cpp) ----
    // What tells the four problems apart in the frame they share.
    struct ReciprocalProductFrame {
        int set;                   // 1 (①): T(1) on, signs F(1) to F(3); 2 (②): T(11) on, F(11) to F(13)
        int productSign;           // F(10) or F(20)
        float Bostrain::*anchorX;  // XI1 or XI2
        float Bostrain::*anchorY;  // YI1 or YI2
        int resultRow;             // RAB$(1) or RAB$(2)
        bool anchorAfterCancelled; // the anchor moves on after the cancelled row
    };
    static const ReciprocalProductFrame kProblem16Frame, kProblem17Frame, kProblem18Frame, kProblem19Frame;
    void DrawFivePrimes(int first);    // T(first) under the repeat guard, then four more, all different
    // Instruction, the exercise `body` after the set's circled number, answer key.
    void ShowReciprocalProduct(const ReciprocalProductFrame& frame, const std::string& body);
    void ReciprocalProductStage1(const ReciprocalProductFrame& frame, const std::string& product);
    void ReciprocalProductStage2(const ReciprocalProductFrame& frame, const std::string& overOneBar,
                                 const std::string& cancelled);
    void ReciprocalProductStage3(const ReciprocalProductFrame& frame);

    // ---- Problems 16 to 19 (Problem16.cpp to Problem19.cpp) ---------------------------------
    void MakeProblem16Numbers();
    std::string Problem16Exercise();
    Place BostrainProblem16SetUp();    // (±a·b) / (±b) · (±c)
    void BostrainProblem16Stage1();
    void BostrainProblem16Stage2();
    void BostrainProblem16Stage3();
    void MakeProblem17Numbers();
    std::string Problem17Exercise();
    Place BostrainProblem17SetUp();    // (±10·d) / (±b) / (±a·c)
    void BostrainProblem17Stage1();
    void BostrainProblem17Stage2();
    void BostrainProblem17Stage3();
    void MakeProblem18Numbers();
    std::string Problem18Exercise();
    Place BostrainProblem18SetUp();    // (±a/c) / (±a·d/(e·b)) · (±c/e)
    void BostrainProblem18Stage1();
    void BostrainProblem18Stage2();
    void BostrainProblem18Stage3();
    void MakeProblem19Numbers();
    std::string Problem19Exercise();
    Place BostrainProblem19SetUp();    // (±e/a) / (±c/(a·d)) / (±d/(c·b))
    void BostrainProblem19Stage1();
    void BostrainProblem19Stage2();
    void BostrainProblem19Stage3();
};

// "(" + sign + body + ")": a factor with its sign written, "+" included.
std::string InBrackets(const std::string& sign, const std::string& body);
