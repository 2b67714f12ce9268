// ① ab÷b with random signs, at least one negative; the quotient ±a.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem08SetUp() { return SetUpSignedNumbers(kFennowyProblem08); }

void Fennowy::FennowyProblem08Stage1() { DrawSignTableStage(kFennowyQuotient); }

void Fennowy::FennowyProblem08Stage2() { DrawAbsoluteValueStage(kFennowyQuotient); }

void Fennowy::FennowyProblem08Stage3() { DrawSignedResultStage(); }
