// ① (-ab)÷(-b): a negative divided by a negative number, the quotient a.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem07SetUp() { return SetUpSignedNumbers(kFennowyProblem07); }

void Fennowy::FennowyProblem07Stage1() { DrawSignTableStage(kFennowyQuotient); }

void Fennowy::FennowyProblem07Stage2() { DrawAbsoluteValueStage(kFennowyQuotient); }

void Fennowy::FennowyProblem07Stage3() { DrawSignedResultStage(); }
