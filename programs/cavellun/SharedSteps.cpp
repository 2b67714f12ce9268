// What Cavellun's set-ups and explanation stages share: the texts of signed fractions, the
// exercise, the answer key, the layout of the working rows, the common-denominator panel, the
// rows that continue an exercise, and the set-ups and stages that several problems run alike.
#include "programs/cavellun/Cavellun.h"

using namespace platform;

Cavellun::Pen Cavellun::Anchor(int k) {
    switch (k) {
        case 2: return {XI2, YI2};
        case 3: return {XI3, YI3};
        case 4: return {XI4, YI4};
        default: return {XI1, YI1};
    }
}

// ---- Texts ---------------------------------------------------------------------------------------

std::string Cavellun::Bracketed(const std::string& sign, const std::string& numerator, const std::string& denominator) {
    return "(" + sign + FractionText(numerator, denominator) + ")";
}

std::string Cavellun::LikeSetPair(int k, const std::string& op, float secondSign) {
    const CavellunLikeSet& s = kLikeSets[k];
    return Bracketed(SignText(s.firstSign), T_s[s.a], T_s[1]) + op + Bracketed(SignText(secondSign), T_s[s.b], T_s[1]);
}

std::string Cavellun::UnlikeSetPair(int k, const std::string& op, const std::string& secondSign) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    return Bracketed(UnlikeSetSign(k, 1), T_s[s.a], T_s[s.p]) + op + Bracketed(secondSign, T_s[s.b], T_s[s.q]);
}

std::string Cavellun::CircledNumber(int k) {
    static const char* const kCircled[5] = {"", "①", "②", "③", "④"};
    return J(kCircled[k]);
}

// Zero is tested first: its sign is one empty cell, so "=" and the sign always take two cells.
std::string Cavellun::SignText(float value) {
    if (value == 0) return " ";
    return value > 0 ? "+" : "-";
}

// ---- Set-up steps --------------------------------------------------------------------------------

void Cavellun::DrawCavellunExercise(const std::string& exercise) {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 234, exercise);
}

// Problems 1 to 4 show set k under its circled number, with the signs of its addition, and
// continue the exercise row from set k's pen.
Drill::Place Cavellun::SetUpLikeDenominatorSum(int k) {
    BeginSetUp(static_cast<float>(k), 48, 63, 304, 99);
    LikeDenominatorSets(CavellunSetKey::Signed);
    NumbersToStrings();
    DrawCavellunExercise(CircledNumber(k) + " " + LikeSetPair(k, "+", kLikeSets[k].secondSign));
    StoreAnchor(k);
    FillCavellunAnswerKey(k, CavellunPlusRule::Strip);
    return EndSetUp();
}

void Cavellun::StoreAnchor(int k) {
    Pen pen = Anchor(k);
    pen.x = X;
    pen.y = Y;
}

void Cavellun::FillCavellunAnswerKey(int k, CavellunPlusRule rule, bool positive) {
    const std::string expected = TKAI_s[k][1];
    if (rule == CavellunPlusRule::Strip) {
        A_s = expected;
        StripPlusSigns();
        FillOneFieldAnswerKey(" " + CircledNumber(k) + " ", expected, A_s);
        TANI_s[1] = J("　");
    } else {
        FillOneFieldAnswerKey(" " + CircledNumber(k) + " ", expected, positive ? "+" + expected : "");
    }
}

void Cavellun::SetWorkingLayout(float columnStep, int firstRow) {
    X_a[31] = 64;
    X_a[32] = X_a[31] + columnStep;
    X_a[33] = X_a[31];
    X_a[34] = X_a[32];
    Y_a[firstRow] = 234;
    for (int row = firstRow + 1; row <= 34; ++row) Y_a[row] = Y_a[row - 1] + 72;
}

// ---- Rule panels ---------------------------------------------------------------------------------

void Cavellun::DrawCommonDenominatorPanel(float x) {
    DrawAt(11, x, 72, J("<通分のしかた>"));
    DrawAt(13, x, 99, J("①分母どうしをかけた数を分母とする。"));
    DrawAt(13, x, 135, J("②分子は、反対の分母をかける。"));
}

// ---- Rows that continue an exercise of like denominators -----------------------------------------

void Cavellun::DrawAtAnchor(int k, float colour, const std::string& text) {
    Pen pen = Anchor(k);
    DrawAt(colour, pen.x, pen.y, text);
    pen.x = X;
    pen.y = Y;
}

// The sum of set k has the sign of its signed numerator.
void Cavellun::DrawSignStep(int k) {
    F_s = SignText(T[kLikeSets[k].sum]);
    DrawAtAnchor(k, 15, "=" + F_s);
}

// The numbers are compared, not their texts (9 comes before 12), and only copies are exchanged:
// the texts of the numerators stay as they are, however often a stage draws the row.
std::string Cavellun::LargerFirstDifference(int first, int second, const std::string& denominator) {
    X1_s = T_s[first];
    X2_s = T_s[second];
    if (T[first] < T[second]) SWAP(X1_s, X2_s);
    return FractionText(X1_s + "-" + X2_s, denominator);
}

std::string Cavellun::LikeSetWorkedFraction(int k) {
    const CavellunLikeSet& s = kLikeSets[k];
    if (s.firstSign == s.secondSign) return FractionText(T_s[s.a] + "+" + T_s[s.b], T_s[1]);
    return LargerFirstDifference(s.a, s.b, T_s[1]);
}

void Cavellun::DrawLikeDenominatorResult(int k) {
    Pen pen = Anchor(k);
    DrawAt(13, pen.x, pen.y, "=" + RAB_sa[k]);
}

// ---- Rows of working with unlike denominators ----------------------------------------------------

// The common denominator p·q and the numerators a·q and b·p, as products.
void Cavellun::DrawCommonDenominatorNotes(int k, float x, float y) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    const std::string p = T_s[s.p], a = T_s[s.a], q = T_s[s.q], b = T_s[s.b];
    DrawAt(13, x + 48, y, J("通分する。分母は、") + p + "*" + q + "=" + T_s[s.common]);
    DrawAt(11, x + 48, y + 27, J("分子は、") + a + "*" + q + J("と") + b + "*" + p);
}

void Cavellun::DrawCommonDenominatorSum(int k) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    const std::string& d = T_s[s.common];
    DrawAt(15, X_a[31] + 16, Y_a[32],
           "=" + Bracketed(UnlikeSetSign(k, 1), T_s[s.aq], d) + "+" + Bracketed(UnlikeSetSign(k, 2), T_s[s.bp], d));
    StoreAnchor(k);
}

void Cavellun::DrawSignNotes(int k) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    Pen pen = Anchor(k);
    DrawAt(13, pen.x + 48, pen.y, J("符号は、") + F_sa[s.resultSign]);
    DrawAt(11, pen.x + 48, pen.y + 27, s.signsAlike ? J("絶対値の和を求める。") : J("絶対値の差を求める。"));
}

// The two numerators over p·q are never equal.
std::string Cavellun::UnlikeSetWorkedFraction(int k) {
    const CavellunUnlikeSet& s = kUnlikeSets[k];
    if (s.signsAlike) return FractionText(T_s[s.aq] + "+" + T_s[s.bp], T_s[s.common]);
    return LargerFirstDifference(s.aq, s.bp, T_s[s.common]);
}

// "=" and the sign fill two cells, so the fraction joins them at X + 48.
void Cavellun::DrawUnlikeWorkedRow(int k) {
    DrawAt(15, X_a[31] + 16, Y_a[33], "=" + F_sa[kUnlikeSets[k].resultSign]);
    DrawAt(15, X_a[31] + 48, Y_a[33], UnlikeSetWorkedFraction(k));
}

void Cavellun::DrawUnlikeResult(int k) { DrawAt(13, X_a[31] + 16, Y_a[34], "=" + RAB_sa[k]); }

// ---- Problems 5 and 6 ----------------------------------------------------------------------------

// Problem 5 shows set 1, problem 6 set 2; the answer takes "+" as well when the sum is positive.
Drill::Place Cavellun::SetUpUnlikeDenominatorSum(int k) {
    BeginSetUp(static_cast<float>(4 + k), 48, 63, 304, 99);
    UnlikeDenominatorSets(k == 1);
    WriteUnlikeDenominatorTexts();
    DrawCavellunExercise(CircledNumber(k) + " " + UnlikeSetPair(k, "+", UnlikeSetSign(k, 2)));
    StoreAnchor(k);
    FillCavellunAnswerKey(k, CavellunPlusRule::BeforePositive, T[kUnlikeSets[k].sum] > 0);
    return EndSetUp();
}

const std::string& Cavellun::UnlikeSetSign(int k, int addend) {
    return F_sa[addend == 1 ? kUnlikeSets[k].firstSign : kUnlikeSets[k].secondSign];
}

// After NumbersToStrings: the signs of F(1) to F(3) and of set 2's sum replace the number texts
// of F(1) to F(4). None of them is 0.
void Cavellun::WriteUnlikeDenominatorTexts() {
    NumbersToStrings();
    F_sa[1] = SignText(F[1]);
    F_sa[2] = SignText(F[2]);
    F_sa[3] = SignText(F[3]);
    F_sa[4] = SignText(T[28]);
    SetWorkingLayout(320, 31);
}

void Cavellun::UnlikeDenominatorStage1(int k) {
    DrawCommonDenominatorPanel(336);
    DrawSumRulesPanel(656);
    Pen pen = Anchor(k);
    DrawCommonDenominatorNotes(k, pen.x, pen.y);
}

// ---- Problems 7 to 10 ----------------------------------------------------------------------------

// The exercise subtracts the second addend of the addition with its sign reversed.
Drill::Place Cavellun::ShowLikeDenominatorSubtraction(int k) {
    SetWorkingLayout(0, 30);
    DrawCavellunExercise(CircledNumber(k) + " " + LikeSetPair(k, "-", -kLikeSets[k].secondSign));
    FillCavellunAnswerKey(k, CavellunPlusRule::BeforePositive, T[kLikeSets[k].value] > 0);
    return EndSetUp();
}

Drill::Place Cavellun::SetUpLikeDenominatorSubtraction(int k) {
    BeginSetUp(static_cast<float>(6 + k), 48, 63, 304, 99);
    // The guard draws p alone again, the pool with it.
    DrawUnderRepeatGuard(T[1], [&] { DrawLikeDenominator(); });
    DrawLikeSetNumerators(k);
    ReduceLikeSet(k, CavellunSetKey::Plain);
    NumbersToStrings();
    F_sa[kLikeSets[k].sumSign] = SignText(T[kLikeSets[k].sum]);
    return ShowLikeDenominatorSubtraction(k);
}

// The rewritten exercise stands under the exercise, its "=" under the blank after the circled
// number.
void Cavellun::LikeSubtractionStage1(int k) {
    DrawSubtractionRule();
    DrawAdditionRules();
    DrawAt(15, X_a[kLikeSets[k].column] + 16, Y_a[31], "=" + LikeSetPair(k, "+", kLikeSets[k].secondSign));
}

void Cavellun::LikeSubtractionStage2(int k) {
    const CavellunLikeSet& s = kLikeSets[k];
    DrawAt(15, X_a[s.column] + 16, Y_a[32], "=" + F_sa[s.sumSign] + LikeSetWorkedFraction(k));
}

void Cavellun::DrawLikeSubtractionResult(int k) { DrawAt(13, X_a[kLikeSets[k].column] + 16, Y_a[33], "=" + RAB_sa[k]); }

// ---- Problems 11 to 14 ---------------------------------------------------------------------------

void Cavellun::WriteSetOneSignTexts() {
    F_sa[1] = SignText(F[1]);
    F_sa[5] = SignText(-F[1]);
}

void Cavellun::WriteSetTwoSignTexts() {
    F_sa[2] = SignText(F[2]);
    F_sa[3] = SignText(F[3]);
    F_sa[6] = SignText(-F[3]);
    F_sa[4] = SignText(T[28]);
}

Drill::Place Cavellun::ShowUnlikeDenominatorSubtraction(int k, bool positive) {
    SetWorkingLayout(0, 30);
    DrawCavellunExercise(CircledNumber(k) + " " + UnlikeSetPair(k, "-", F_sa[kUnlikeSets[k].subtrahendSign]));
    StoreAnchor(k);
    FillCavellunAnswerKey(k, CavellunPlusRule::BeforePositive, positive);
    return EndSetUp();
}

// The note on the exercise row goes by the pen the set-up left; the notes on the common
// denominator by the pen after the addition.
void Cavellun::UnlikeSubtractionStage1(int k) {
    DrawCommonDenominatorPanel(688);
    DrawSubtractionRule();
    DrawAdditionRules();
    DrawAt(13, Anchor(k).x + 48, Anchor(k).y, J("加法になおす。"));
    DrawAt(15, X_a[31] + 16, Y_a[31], "=" + UnlikeSetPair(k, "+", UnlikeSetSign(k, 2)));
    StoreAnchor(k);
    DrawCommonDenominatorNotes(k, Anchor(k).x, Anchor(k).y);
}

void Cavellun::DrawCommonDenominatorStep(int k) {
    DrawCommonDenominatorSum(k);
    DrawSignNotes(k);
}

// Every result of the sevenfold denominators cancels, so the note always applies.
void Cavellun::DrawReductionLine(int k) {
    DrawUnlikeResult(k);
    StoreAnchor(1);
    DrawAt(13, XI1 + 48, YI1, J("約分する。"));
}
