#pragma once
// Evrasse: powers of signed numbers, order of operations, brackets, the distributive
// law, closure of the four operations on number sets.
#include <initializer_list>
#include <string>

#include "shell/Drill.h"

// Problems 1 to 4 share one shape: the power of a and the power of -a (a from 1 to 5), both
// with or without a minus sign in front, answered in two fields. Stage 1 writes the first power
// out as a product and keeps the end of each row in an anchor; stage 2 writes the second power
// out and counts its minus signs; stage 3 puts each value at its anchor.
struct EvrassePowerPair {
    int problem;
    int exponent;            // 2 or 3
    bool negated;            // a minus sign in front of both powers
    const char* labels[2];   // the circled numbers of the two items
    int values[2];           // T() of the two values
    int anchors[2];          // X(), Y() of the two row ends
    const char* notes[2];    // the count of minus signs behind each row, "" for none
};

class Evrasse : public Drill {
public:
    explicit Evrasse(platform::Host& host);
    void SetProgramConstants() override;
    // The library's reduction without the forms whose sign is always written: A21_s, A31_s,
    // FDS1_s and TKAI2_s keep what they held.
    void ReduceFraction() override;

    // ---- State of the problem sections ------------------------------------------------------
    float XI = 0;  // x origin of the explanation rows, set by the stage 1 of a problem that uses it
    float YI = 0;  // y origin of the distributive law's block, set by the stage 1 that draws it

    // ---- Steps the problems share (SharedSteps.cpp) -----------------------------------------
    void BracketNegativeTexts(int first, int last);  // T$(i) in brackets where T(i) < 0
    void DecorateSignedTexts(int first, int last);   // and "+" before T$(i) where T(i) > 0
    // The cleaner (NormalizeAnswerKey or StripPlusSigns) on each T$(i), through A$.
    void CleanTexts(std::initializer_list<int> indices, void (Drill::*cleaner)() = &Drill::NormalizeAnswerKey);
    // One field labelled ①: answer, accepted with "+" too when value > 0. The alternative
    // TKAI$(1,2) is that "+" form, or empty.
    void FillEvrasseAnswerKey(const std::string& answer, float value);
    // The same for the powers of problems 5 and 6, whose alternative is the answer with its sign
    // always written: the "+" form, or the answer itself.
    void FillPowersAnswerKey(const std::string& answer, float value);
    std::string PowerText(int base, int exponent);   // T$(base)^F$(exponent); the exponent 1 unwritten
    std::string PowerText(const std::string& base, const std::string& exponent);  // base^exponent
    // F(first), T(first), F(second), T(second): bases -2 to -5; the first exponent 2 or 3, the
    // second one of the last secondExponents of 1 to 3.
    void DrawNegativePowers(int first, int second, float secondExponents);
    // Stage 1 of problems 5 and 6: the two powers to work out first, then the exercise again at x.
    void DrawPowersFirst(float x, const std::string& exercise, const std::string& first,
                         const std::string& second);

    // ---- Rows of the order-of-operations problems (SharedSteps.cpp) -------------------------
    // The set-up's instruction at (96, 81), the exercise at (x, 108) in colour 13, then EndSetUp.
    Place EndSetUpWithExercise(float x, const std::string& exercise);
    // The worked solution below the frame: headings at x 96 in colour 11; the exercise again at
    // (origin + 48, 216) in colour 15; rows "=" + terms at origin + 64 from y 252 (row 1), 36 px
    // apart, in colour 15, the result row in colour 13. origin is XI where a problem keeps its
    // rows there, else 0.
    void DrawStageHeadings(const std::string& first, const std::string& second = "");
    void DrawProductsFirstRule(bool powersToo);  // multiplication and division first (powers before them)
    void DrawExerciseCopy(float origin, const std::string& exercise);
    void DrawWorkingRow(float origin, int row, const std::string& terms);
    void DrawResultRow(float origin, int row, const std::string& terms);

    // ---- Brackets and the distributive law (SharedSteps.cpp) --------------------------------
    // A = the coin, 2 for a minus sign; the size INT(RND * n + m) drawn first.
    float DrawWithSign(float n, float m);
    // "+" before T$(i) where T(i) > 0, and where T(i) is 0 too when zeroToo.
    void PlusSignTexts(int first, int last, bool zeroToo);
    void DrawBracketRule();                // stage 1 of the bracket problems: inside first, then the order
    // The set-up's distributive-law instruction at (96, 81), the exercise at (128, 117) in
    // colour 13, then EndSetUp.
    Place EndDistributiveSetUp(const std::string& exercise);
    void DrawDistributiveLaw();            // heading and both forms, placed from XI, YI

    // ---- Two-field powers, problems 1 to 4 (PowerPairs.cpp) ---------------------------------
    void PowerPairNumbersAndKey(const EvrassePowerPair& pair);  // a, the two values, texts, key
    Place SetUpPowerPair(const EvrassePowerPair& pair);
    std::string PowerPairItem(const EvrassePowerPair& pair, int item);  // "① 3^2", "② -(-3)^2"
    void PowerPairStage1(const EvrassePowerPair& pair);
    void PowerPairStage2(const EvrassePowerPair& pair);
    void PowerPairStage3(const EvrassePowerPair& pair);

    // ---- Problems (Problem01.cpp to Problem17.cpp) ------------------------------------------
    Place EvrasseProblem01SetUp();    // a^2 and (-a)^2
    void EvrasseProblem01Stage1();
    void EvrasseProblem01Stage2();
    void EvrasseProblem01Stage3();
    Place EvrasseProblem02SetUp();    // a^3 and (-a)^3
    void EvrasseProblem02Stage1();
    void EvrasseProblem02Stage2();
    void EvrasseProblem02Stage3();
    Place EvrasseProblem03SetUp();    // -a^2 and -(-a)^2
    void EvrasseProblem03Stage1();
    void EvrasseProblem03Stage2();
    void EvrasseProblem03Stage3();
    Place EvrasseProblem04SetUp();    // -a^3 and -(-a)^3
    void EvrasseProblem04Stage1();
    void EvrasseProblem04Stage2();
    void EvrasseProblem04Stage3();
    void EvrasseProblem05NumbersAndKey();
    std::string EvrasseProblem05Exercise();
    Place EvrasseProblem05SetUp();    // (-b1)^e1 * (-b2)^e2
    void EvrasseProblem05Stage1();
    void EvrasseProblem05Stage2();
    void EvrasseProblem05Stage3();
    void EvrasseProblem06NumbersAndKey();
    std::string EvrasseProblem06Exercise();
    Place EvrasseProblem06SetUp();    // (-b1)^e1 / (-b2)^e2, reduced
    void EvrasseProblem06Stage1();
    void EvrasseProblem06Stage2();
    void EvrasseProblem06Stage3();
    void EvrasseProblem07NumbersAndKey();
    std::string EvrasseProblem07Exercise();
    Place EvrasseProblem07SetUp();    // a - b * c
    void EvrasseProblem07Stage1();
    void EvrasseProblem07Stage2();
    void EvrasseProblem07Stage3();
    void EvrasseProblem08NumbersAndKey();
    std::string EvrasseProblem08Exercise();
    Place EvrasseProblem08SetUp();    // a - b / c
    void EvrasseProblem08Stage1();
    void EvrasseProblem08Stage2();
    void EvrasseProblem08Stage3();
    void EvrasseProblem09NumbersAndKey();
    std::string EvrasseProblem09Exercise();
    Place EvrasseProblem09SetUp();    // a * b - c / d
    void EvrasseProblem09Stage1();
    void EvrasseProblem09Stage2();
    void EvrasseProblem09Stage3();
    void EvrasseProblem10NumbersAndKey();
    std::string EvrasseProblem10Exercise();
    Place EvrasseProblem10SetUp();    // a / b - c * d
    void EvrasseProblem10Stage1();
    void EvrasseProblem10Stage2();
    void EvrasseProblem10Stage3();
    void EvrasseProblem11NumbersAndKey();
    std::string EvrasseProblem11Exercise();
    Place EvrasseProblem11SetUp();    // a * b + c / (-d^2)
    void EvrasseProblem11Stage1();
    void EvrasseProblem11Stage2();
    void EvrasseProblem11Stage3();
    void EvrasseProblem12NumbersAndKey();
    std::string EvrasseProblem12Exercise();
    Place EvrasseProblem12SetUp();    // a^3 - b / c^3
    void EvrasseProblem12Stage1();
    void EvrasseProblem12Stage2();
    void EvrasseProblem12Stage3();
    void EvrasseProblem13NumbersAndKey();
    std::string EvrasseProblem13Exercise();
    Place EvrasseProblem13SetUp();    // a - (b - k) / d
    void EvrasseProblem13Stage1();
    void EvrasseProblem13Stage2();
    void EvrasseProblem13Stage3();
    void EvrasseProblem14NumbersAndKey();
    std::string EvrasseProblem14Exercise();
    Place EvrasseProblem14SetUp();    // a - {b + (c + d)} * e
    void EvrasseProblem14Stage1();
    void EvrasseProblem14Stage2();
    void EvrasseProblem14Stage3();
    void EvrasseProblem15NumbersAndKey();
    std::string EvrasseProblem15Exercise();
    Place EvrasseProblem15SetUp();    // (b/a - d/c) * N
    void EvrasseProblem15Stage1();
    void EvrasseProblem15Stage2();
    void EvrasseProblem15Stage3();
    void EvrasseProblem16NumbersAndKey();
    std::string EvrasseProblem16Exercise();
    Place EvrasseProblem16SetUp();    // a * b - a * c
    void EvrasseProblem16Stage1();
    void EvrasseProblem16Stage2();
    void EvrasseProblem16Stage3();
    // The table of the four operations in the three number sets, from T$(10 r + c): headings
    // only, or every cell with its answer.
    void StoreClosureTable();
    void DrawClosureTable(bool answers);
    Place EvrasseProblem17SetUp();    // which operations always work in which numbers
    void EvrasseProblem17Stage1();
    void EvrasseProblem17Stage2();
    void EvrasseProblem17Stage3();
};

inline constexpr EvrassePowerPair kEvrassePowerPairs[4] = {
    {1, 2, false, {"①", "②"}, {3, 4}, {1, 2}, {"", "-　が2個"}},
    {2, 3, false, {"③", "④"}, {5, 6}, {3, 4}, {"", "-　が3個"}},
    {3, 2, true, {"①", "②"}, {3, 4}, {1, 2}, {"-　が1個", "-　が3個"}},
    {4, 3, true, {"③", "④"}, {5, 6}, {3, 4}, {"-　が1個", "-　が4個"}},
};
