// ① (-0.a·0.b) ÷ (-0.b): the quotient 0.a.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem16SetUp() { return SetUpSignedNumbers(kFennowyProblem16); }

void Fennowy::FennowyProblem16Stage1() { DrawSignTableStage(kFennowyQuotient); }

void Fennowy::FennowyProblem16Stage2() { DrawAbsoluteValueStage(kFennowyQuotient); }

void Fennowy::FennowyProblem16Stage3() { DrawSignedResultStage(); }
