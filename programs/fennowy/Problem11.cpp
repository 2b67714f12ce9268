// ① 0.a × 0.b with exactly one factor negative; the sign from the table of sign rules.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem11SetUp() { return SetUpSignedNumbers(kFennowyProblem11); }

void Fennowy::FennowyProblem11Stage1() { DrawSignTableStage(kFennowyProduct); }

void Fennowy::FennowyProblem11Stage2() { DrawAbsoluteValueStage(kFennowyProduct); }

void Fennowy::FennowyProblem11Stage3() { DrawSignedResultStage(); }
