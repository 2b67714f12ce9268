// ① (0.a·0.b) ÷ 0.b with exactly one operand negative: the quotient -0.a.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem15SetUp() { return SetUpSignedNumbers(kFennowyProblem15); }

void Fennowy::FennowyProblem15Stage1() { DrawSignTableStage(kFennowyQuotient); }

void Fennowy::FennowyProblem15Stage2() { DrawAbsoluteValueStage(kFennowyQuotient); }

void Fennowy::FennowyProblem15Stage3() { DrawSignedResultStage(); }
