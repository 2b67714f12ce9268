#include "programs/RunInWindow.h"
#include "programs/ambrel/Ambrel.h"

int main() { return RunInWindow<Ambrel>("ambrel"); }
