// The worked explanation of a signed product or quotient: stage 1 gives the sign (from one rule
// with its reason, or from the table of sign rules), stage 2 the product or quotient of the
// absolute values right after the sign, stage 3 the signed result.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

// The rule at the top right, the exercise again with "=" and the sign, and why the sign is so,
// ending just where stage 2 writes its result.
void Fennowy::DrawRuleLineStage(const FennowyOperation& operation, const char* rule, const char* reason) {
    DrawAt(11, 368, 171, J(rule));
    DrawExerciseWithSign(operation);
    DrawAt(13, 208, YI1, J(reason) + F_s);
}

// The table holds the rules of multiplication; division follows the same signs.
void Fennowy::DrawSignTableStage(const FennowyOperation& operation) {
    DrawAt(11, 80, 153, J("符号は、("));
    CCC1 = 13;
    AA_s = J("+*+=+ , +*-=-　, -*+=- , -*-=+");
    DrawFormula();
    CCC1 = 11;
    AA_s = " )";
    DrawFormula();
    DrawExerciseWithSign(operation);
}

// The exercise one cell in, so its operands stand right of the "=" below; the working of
// stage 2 goes on right after the sign.
void Fennowy::DrawExerciseWithSign(const FennowyOperation& operation) {
    DrawAt(15, 64, 198, " " + T_s[1] + operation.sign + T_s[2]);
    DrawAt(15, 64, 234, "=" + F_s);
    XI1 = X;
    YI1 = Y;
}

void Fennowy::DrawAbsoluteValueStage(const FennowyOperation& operation) {
    DrawAt(15, XI1, YI1, "(" + F_sa[1] + operation.sign + F_sa[2] + ")");
    XI1 = X;
    YI1 = Y;
    DrawAt(13, 400, YI1, J(operation.resultWords) + F_sa[3]);
}

void Fennowy::DrawSignedResultStage() {
    DrawAt(15, 64, 270, "=");
    XI1 = X;
    YI1 = Y;
    DrawAt(13, XI1, YI1, T_s[3]);
}
