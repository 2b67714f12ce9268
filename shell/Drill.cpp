#include "shell/Drill.h"
