#pragma once
// The whole main of a drill program: open the window and run the program in it.
#include <cstdio>
#include <exception>

#include "platform/SdlHost.h"

template <class Program>
int RunInWindow(const char* name) {
    try {
        platform::SdlHost host;
        Program program(host);
        program.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
}
