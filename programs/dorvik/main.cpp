#include "programs/RunInWindow.h"
#include "programs/dorvik/Dorvik.h"

int main() { return RunInWindow<Dorvik>("dorvik"); }
