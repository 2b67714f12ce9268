// ① (-a)×b: a negative times a positive number; the sign from its one rule.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem01SetUp() { return SetUpSignedNumbers(kFennowyProblem01); }

void Fennowy::FennowyProblem01Stage1() { DrawRuleLineStage(kFennowyProduct, "負の数×正の数…絶対値の積に、－の符号", "負の数×正の数だから "); }

void Fennowy::FennowyProblem01Stage2() { DrawAbsoluteValueStage(kFennowyProduct); }

void Fennowy::FennowyProblem01Stage3() { DrawSignedResultStage(); }
