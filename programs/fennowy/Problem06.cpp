// ① ab÷(-b): a positive divided by a negative number, the quotient -a.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem06SetUp() { return SetUpSignedNumbers(kFennowyProblem06); }

void Fennowy::FennowyProblem06Stage1() { DrawSignTableStage(kFennowyQuotient); }

void Fennowy::FennowyProblem06Stage2() { DrawAbsoluteValueStage(kFennowyQuotient); }

void Fennowy::FennowyProblem06Stage3() { DrawSignedResultStage(); }
