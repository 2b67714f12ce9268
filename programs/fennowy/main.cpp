#include "programs/RunInWindow.h"
#include "programs/fennowy/Fennowy.h"

int main() { return RunInWindow<Fennowy>("fennowy"); }
