#include "programs/RunInWindow.h"
#include "programs/evrasse/Evrasse.h"

int main() { return RunInWindow<Evrasse>("evrasse"); }
