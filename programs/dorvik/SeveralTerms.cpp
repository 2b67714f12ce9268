// What Dorvik's sums of several terms share, problems 10 to 15: the set-up that draws a
// three-term and a four-term set and shows one, its answer key, and the diagram whose rows put
// every term in a box painted by its sign.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

namespace {

// The three-term set ① and the four-term set ②.
struct TermSet {
    int first, last;               // the terms of the exercise
    const char* circled;           // "①" or "②"
    const char* operators[4];      // in front of each term of the bracketed exercise
    int valueA, valueB;            // where the value of the sum is left, in layout A and in B
    int shortFirst, shortLast;     // layout A: the terms as addends, which make the short form
    int diagramTop;                // the grid row Y() of the diagram's first row
};
const TermSet kSets[] = {
    {1, 3, "①", {"", "-", "+", ""}, 9, 6, 4, 6, 31},
    {21, 24, "②", {"", "-", "-", "-"}, 35, 31, 25, 28, 33},
};

// One problem's frame, number layout and exercise.
struct SeveralTermsProblem {
    float wx2, wy2;            // the frame's bottom-right corner
    bool shortLayout;          // layout B, the sum already short (a-b-c), not bracketed (A)
    int set;                   // 0 shows set ①, 1 set ②
    bool asksShortForm;        // the answer is the sum written short, not its value
    const char* instruction;
    float exerciseY;
};
const char* const kCalculate = "次の計算をしなさい。";
const char* const kWriteShort = "次の式を最初の項の+ と、加法の記号+ を省いて表しなさい。";
const SeveralTermsProblem kProblems[] = {
    {480, 126, false, 0, false, kCalculate, 99},   // 10: (+a)-(-b)+(-c)
    {480, 126, false, 1, false, kCalculate, 99},   // 11: (+a)-(+b)-(-c)-(+d)
    {640, 126, false, 0, true, kWriteShort, 99},   // 12: (+a)-(-b)+(-c) as a+b-c
    {640, 126, false, 1, true, kWriteShort, 99},   // 13: (+a)-(+b)-(-c)-(+d) as a-b+c-d
    {480, 126, true, 0, false, kCalculate, 99},    // 14: a-b-c
    {480, 162, true, 1, false, kCalculate, 126},   // 15: a-b-c+d, a taller frame
};

const SeveralTermsProblem& Problem(int n) { return kProblems[n - 10]; }
const TermSet& ShownSet(int n) { return kSets[Problem(n).set]; }

}  // namespace

// Both sets are drawn in every problem, so the draws follow one order whichever set is shown;
// the guard keeps the first number of set ① apart from the previous problem's.
void Dorvik::MakeSeveralTerms(int n) {
    const bool shortLayout = Problem(n).shortLayout;
    DrawUnderRepeatGuard(T[1], [&] { T[1] = shortLayout ? Draw(20, 5) : Draw(15, 1); });
    if (!shortLayout) {
        // (+a)-(-b)+(-c): the addends a, b, -c, the positive sum, the negative one, the value.
        T[2] = -Draw(15, 1);
        T[3] = -Draw(15, 1);
        T[4] = T[1];
        T[5] = -T[2];
        T[6] = T[3];
        T[7] = T[4] + T[5];
        T[8] = T[6];
        T[9] = T[7] + T[8];
        // (+a)-(+b)-(-c)-(+d): the addends, the positive ones gathered first, their sums, the value.
        T[21] = Draw(15, 1);
        T[22] = Draw(15, 1);
        T[23] = -Draw(15, 1);
        T[24] = Draw(15, 1);
        T[25] = T[21];
        T[26] = -T[22];
        T[27] = -T[23];
        T[28] = -T[24];
        T[29] = T[25];
        T[30] = T[27];
        T[31] = T[26];
        T[32] = T[28];
        T[33] = T[29] + T[30];
        T[34] = T[31] + T[32];
        T[35] = T[33] + T[34];
    } else {
        // a-b-c: the positive sum a, the negative sum, the value.
        T[2] = -Draw(15, 1);
        T[3] = -Draw(25, 7);
        T[4] = T[1];
        T[5] = T[2] + T[3];
        T[6] = T[4] + T[5];
        // a-b-c+d: the positive terms, the negative ones, their sums, the value.
        T[21] = Draw(20, 3);
        T[22] = -Draw(15, 1);
        T[23] = -Draw(20, 7);
        T[24] = Draw(15, 5);
        T[25] = T[21];
        T[26] = T[24];
        T[27] = T[22];
        T[28] = T[23];
        T[29] = T[25] + T[26];
        T[30] = T[27] + T[28];
        T[31] = T[29] + T[30];
    }
    for (int i = 1; i <= 40; ++i) F[i] = T[i];
    NumbersToStrings();
    if (!shortLayout) {
        BracketOperandTexts(40);
        SignPositiveTexts(F_sa, F, 1, 40);
        // The first term of a short form carries no "+".
        if (Problem(n).asksShortForm)
            for (int i : {4, 25}) F_sa[i] = NormalizedKey(F_sa[i]);
    } else {
        // A "+" joins a positive term to the one before it; a sum's first term and the partial
        // sums and values shown alone have none.
        SignPositiveTexts(T_s, T, 2, 40);
        for (int i : {4, 6, 21, 25, 29, 31}) T_s[i] = NormalizedKey(T_s[i]);
    }
}

std::string Dorvik::SeveralTermsExercise(int n) {
    const TermSet& set = ShownSet(n);
    std::string exercise = J(set.circled) + " ";
    for (int i = set.first; i <= set.last; ++i)
        exercise += (Problem(n).shortLayout ? "" : set.operators[i - set.first]) + T_s[i];
    return exercise;
}

void Dorvik::FillSeveralTermsKey(int n) {
    const SeveralTermsProblem& problem = Problem(n);
    const TermSet& set = ShownSet(n);
    std::string expected, alternative;
    if (problem.asksShortForm) {
        // Only the short form itself: the "mk" text of the alternative answers no exercise.
        expected = JoinTerms(F_sa, set.shortFirst, set.shortLast, "");
    } else if (!problem.shortLayout) {
        expected = F_sa[set.valueA];  // +5, -3 or 0
        alternative = NormalizedKey(expected);
    } else {
        expected = T_s[set.valueB];   // 5, -3 or 0
        if (VAL(expected) > 0) alternative = "+" + expected;
    }
    FillOneFieldAnswerKey(" " + J(set.circled) + " ", expected, alternative);
}

Drill::Place Dorvik::SetUpSeveralTerms(int n) {
    const SeveralTermsProblem& problem = Problem(n);
    BeginSetUp(static_cast<float>(n), 48, 63, problem.wx2, problem.wy2);
    MakeSeveralTerms(n);
    DrawAt(15, 64, 72, J(problem.instruction));
    DrawAt(15, 64, problem.exerciseY, SeveralTermsExercise(n));
    // Problem 11 lays out its diagram grid here, the others in their first stage.
    if (n == 11) SetDiagramGrid();
    FillSeveralTermsKey(n);
    return EndSetUp();
}

// ---- The explanation ---------------------------------------------------------------------------

void Dorvik::RewriteAsAdditions(int n, float exerciseY, float hintX, float hintY) {
    DrawAt(13, 48, 180, J("-(+ )=+(- ) , -(- )=+(+ ) を利用"));
    DrawAt(15, 32, exerciseY, SeveralTermsExercise(n));
    DrawAt(11, hintX, hintY, J("加法だけの式になおす。"));
}

// The positive and the negative sum T(sums), T(sums + 1) bracketed on the row y, the value
// T(sums + 2) under them; their boxes in two rows from rowY.
void Dorvik::PartialSumsAndValue(int sums, float y, float rowY) {
    DrawAt(15, 48, y, "=" + JoinTerms(T_s, sums, sums + 1, "+"));
    DrawAt(13, 48, y + 27, "=" + F_sa[sums + 2]);
    SetOperatorTexts({"=", "+"});
    TermBoxRow(X_a[32] - 16, rowY, sums, sums + 1, F_sa);
    SetOperatorTexts({"="});
    TermBoxRow(X_a[32] - 16, rowY + 40, sums + 2, sums + 2, F_sa);
}

void Dorvik::SetDiagramGrid() {
    X_a[31] = 656;
    X_a[32] = X_a[31] + 48;
    X_a[33] = X_a[32] + 48;
    X_a[34] = X_a[33] + 320;
    Y_a[31] = 90;
    Y_a[32] = Y_a[31] + 180;
    Y_a[33] = Y_a[32] + 36;
    Y_a[34] = Y_a[33] + 180;
}

// In the bracketed sums the terms keep the operators of the exercise, and a subtracted term's
// corner shows the sign it takes as an addend; in the short sums each term carries its sign.
void Dorvik::StartTermDiagram(int n) {
    const TermSet& set = ShownSet(n);
    const bool shortLayout = Problem(n).shortLayout;
    const float top = Y_a[set.diagramTop];
    DrawAt(13, X_a[31] + 16, top, J(set.circled));
    for (int j = 1; j <= set.last - set.first + 1; ++j) X_sa[j] = shortLayout ? "" : set.operators[j - 1];
    TermBoxRow(X_a[32], top, set.first, set.last, shortLayout ? T_s : F_sa, !shortLayout);
}

void Dorvik::SetOperatorTexts(std::initializer_list<const char*> operators) {
    int j = 1;
    for (const char* op : operators) X_sa[j++] = op;
}

void Dorvik::TermBoxRow(float x, float y, int first, int last, const Texts<41>& boxTexts, bool cornerRule,
                        float firstOperatorColour) {
    X = x;
    CCC1 = firstOperatorColour;
    for (int i = first, j = 1; i <= last; ++i, ++j) {
        // The operator stands on the row of the box texts; an empty one takes no cell.
        Y = y + 7;
        AA_s = X_sa[j];
        DrawFormula();
        Y = y;
        CCC3 = T[i] > 0 ? 3 : T[i] == 0 ? 0 : 5;
        HABA = 48;
        CCC1 = 13;
        CCC2 = 15;
        TATE = 32;
        A_s = boxTexts[i];
        if (cornerRule && X_sa[j] == "-") {
            DrawFormulaInCornerBox();
        } else {
            DrawFormulaInBox();
        }
    }
}
