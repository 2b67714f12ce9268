// The four dispatch tables through which the shell reaches a problem by its number, and the
// empty problem slots that fill every position a program leaves free.
#include <utility>

#include "shell/Drill.h"

using namespace platform;

// Every dispatch takes its selector as a whole number; a position outside the tables is the
// runtime's dispatch error (no path of the drills produces one).
int Drill::TablePosition(float selector) {
    float n = INT(selector);
    if (!(n >= 1 && n <= kTablePositions)) throw RuntimeError("dispatch outside the problem tables");
    return static_cast<int>(n);
}

template <int n>
Drill::Place Drill::EmptyProblemSlotSetUp() {
    IM = static_cast<float>(n);
    CCC1 = 7;
    // The slot's set-up runs on into its empty stage, whose return has no call to go back to.
    throw RuntimeError("return without a call from an empty problem slot");
}

namespace {

template <int... n>
std::array<Drill::SetUpEntry, Drill::kTablePositions + 1> SlotSetUps(std::integer_sequence<int, n...>) {
    return {nullptr, &Drill::EmptyProblemSlotSetUp<n + 1>...};
}

}  // namespace

std::array<Drill::SetUpEntry, Drill::kTablePositions + 1> Drill::EmptyProblemStartTable() {
    return SlotSetUps(std::make_integer_sequence<int, kTablePositions>{});
}

std::array<Drill::StageEntry, Drill::kTablePositions + 1> Drill::EmptyStageTable() {
    std::array<StageEntry, kTablePositions + 1> table{};
    for (int n = 1; n <= kTablePositions; ++n) table[n] = &Drill::EmptyProblemSlotStage;
    return table;
}

void Drill::AddProblem(int n, const ProblemSection& section) {
    int position = TablePosition(static_cast<float>(n));
    ProblemStartTable[position] = section.SetUpProblem;
    Stage1Table[position] = section.ExplainStage1;
    Stage2Table[position] = section.ExplainStage2;
    Stage3Table[position] = section.ExplainStage3;
}

Drill::Place Drill::ProblemStart(float selector) { return {Place::SetUpProblem, TablePosition(selector)}; }

void Drill::ShowStage1() { (this->*Stage1Table[TablePosition(IM)])(); }
void Drill::ShowStage2() { (this->*Stage2Table[TablePosition(IM)])(); }
void Drill::ShowStage3() { (this->*Stage3Table[TablePosition(IM)])(); }

void Drill::BeginSetUp(float n, float wx1, float wy1, float wx2, float wy2) {
    IM = n;
    CCC1 = 7;
    ClearWorkArea();
    AnsweredGlyphs.clear();  // gone with the work area; nothing of them to erase on the new screen
    WX1 = wx1;
    WY1 = wy1;
    WX2 = wx2;
    WY2 = wy2;
    DrawProblemNumberBox();
    for (int i = 1; i <= 5; ++i) {
        TANI_s[i] = "";
        TKAI_s[i][1] = "";
        KKAI_s[i] = "";
    }
}

Drill::Place Drill::EndSetUp(const std::string& prompt) {
    DrawAt(11, KAIX - 48, KAIY - 40, prompt);
    KAI = 0;
    return Place::AnswerDriver;
}
