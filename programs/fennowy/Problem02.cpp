// ① a×(-b): a positive times a negative number; the sign from its one rule.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem02SetUp() { return SetUpSignedNumbers(kFennowyProblem02); }

void Fennowy::FennowyProblem02Stage1() { DrawRuleLineStage(kFennowyProduct, "正の数×負の数…絶対値の積に、－の符号", "正の数×負の数だから "); }

void Fennowy::FennowyProblem02Stage2() { DrawAbsoluteValueStage(kFennowyProduct); }

void Fennowy::FennowyProblem02Stage3() { DrawSignedResultStage(); }
