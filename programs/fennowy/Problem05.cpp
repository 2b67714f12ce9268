// ① (-ab)÷b: a negative divided by a positive number, the quotient -a.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem05SetUp() { return SetUpSignedNumbers(kFennowyProblem05); }

void Fennowy::FennowyProblem05Stage1() { DrawSignTableStage(kFennowyQuotient); }

void Fennowy::FennowyProblem05Stage2() { DrawAbsoluteValueStage(kFennowyQuotient); }

void Fennowy::FennowyProblem05Stage3() { DrawSignedResultStage(); }
