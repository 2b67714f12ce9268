// ① (-a)×(-b): a negative times a negative number; the sign from its one rule.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem03SetUp() { return SetUpSignedNumbers(kFennowyProblem03); }

void Fennowy::FennowyProblem03Stage1() { DrawRuleLineStage(kFennowyProduct, "負の数×負の数…絶対値の積に、+の符号", "負の数×負の数だから "); }

void Fennowy::FennowyProblem03Stage2() { DrawAbsoluteValueStage(kFennowyProduct); }

void Fennowy::FennowyProblem03Stage3() { DrawSignedResultStage(); }
