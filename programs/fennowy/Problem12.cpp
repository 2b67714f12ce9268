// ① (-0.a) × (-0.b): the product of two negative tenths, positive.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem12SetUp() { return SetUpSignedNumbers(kFennowyProblem12); }

void Fennowy::FennowyProblem12Stage1() { DrawSignTableStage(kFennowyProduct); }

void Fennowy::FennowyProblem12Stage2() { DrawAbsoluteValueStage(kFennowyProduct); }

void Fennowy::FennowyProblem12Stage3() { DrawSignedResultStage(); }
