#include "programs/RunInWindow.h"
#include "programs/bostrain/Bostrain.h"

int main() { return RunInWindow<Bostrain>("bostrain"); }
