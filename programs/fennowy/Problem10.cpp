// ① a.b × 0.c: two one-place decimals in columns; a product below 1 is answered with its "0".
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem10SetUp() { return SetUpColumnProduct(kFennowyProblem10); }

void Fennowy::FennowyProblem10Stage1() { DrawColumnFactors(); }

void Fennowy::FennowyProblem10Stage2() { DrawColumnWholeProduct(); }

void Fennowy::FennowyProblem10Stage3() { DrawColumnPoint(); }
