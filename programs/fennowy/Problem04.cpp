// ① a×b with random signs, at least one negative; the sign from the table of sign rules.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem04SetUp() { return SetUpSignedNumbers(kFennowyProblem04); }

void Fennowy::FennowyProblem04Stage1() { DrawSignTableStage(kFennowyProduct); }

void Fennowy::FennowyProblem04Stage2() { DrawAbsoluteValueStage(kFennowyProduct); }

void Fennowy::FennowyProblem04Stage3() { DrawSignedResultStage(); }
