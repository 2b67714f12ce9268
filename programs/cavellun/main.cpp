#include "programs/RunInWindow.h"
#include "programs/cavellun/Cavellun.h"

int main() { return RunInWindow<Cavellun>("cavellun"); }
