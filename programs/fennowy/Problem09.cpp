// ① ab × 0.c: a two-digit whole number times a one-place decimal, in columns.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

Drill::Place Fennowy::FennowyProblem09SetUp() { return SetUpColumnProduct(kFennowyProblem09); }

void Fennowy::FennowyProblem09Stage1() { DrawColumnFactors(); }

void Fennowy::FennowyProblem09Stage2() { DrawColumnWholeProduct(); }

void Fennowy::FennowyProblem09Stage3() { DrawColumnPoint(); }
