// Types random keys into each drill program, headless, for as long as asked, and reports what a
// learner hammering the keyboard could break: a runtime error (the error trap) anywhere but at a
// problem position that is still empty, a growing call stack, growing memory.
//
//   soak [--keys N] [--seed S] [program...]     (default: 1000000 keys into each of the six)
//
// A program that quits (main menu "3") or reaches the error trap is started again, so every key
// is typed into a running program. Exits 1 when a program failed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "programs/Programs.h"

using namespace platform;

namespace {

// Resident memory of this process in kB.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The keys a learner can type, weighted towards those the screens act on.
int RandomKey(std::mt19937& random) {
    static const std::string common = "0123456789+-.\\^!@[]&%'$?~/";
    switch (random() % 10) {
    case 0: return kKeyEnter;
    case 1: return kKeySpace;
    case 2: return kKeyBackspace;
    case 3: {
        static const int controls[] = {kKeyClear, kKeyDelete, kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
        return controls[random() % 6];
    }
    case 4: return -static_cast<int>(1 + random() % 12);  // a function key
    case 5: case 6: return 32 + static_cast<int>(random() % 95);
    default: return static_cast<unsigned char>(common[random() % common.size()]);
    }
}

class RandomKeyHost : public Host {
public:
    RandomKeyHost(long keys, uint32_t seed) : left_(keys), random_(seed) {}

    void Poll(KeyQueue& keys, Canvas& canvas, int) override {
        canvas.dirty = false;
        NoteStackDepth();
        if (drill && drill->place.where == Drill::Place::ErrorHandler) {
            const int position = static_cast<int>(drill->IM);
            const bool emptySlot = position >= 1 && position <= Drill::kTablePositions &&
                                   drill->ProblemStartTable[position] == Drill::EmptyProblemStartTable()[position];
            if (!emptySlot) {
                ++errors;
                std::fprintf(stderr, "  error trap after %ld keys, problem %d\n", typed, position);
            }
            throw WindowClosed{};  // the learner closes the window; the soak starts it again
        }
        if (left_ <= 0) throw KeysExhausted{};
        if (random_() % 16 == 0) return;  // a wait passes with no key: a cursor blinks
        --left_;
        ++typed;
        const int key = RandomKey(random_);
        if (key < 0) keys.PushFunctionKey(-key);
        else keys.Push(static_cast<unsigned char>(key));
    }
    void Pump(KeyQueue&) override {}

    Drill* drill = nullptr;
    long typed = 0;
    long errors = 0;
    std::uintptr_t stackTop = 0, deepest = 0;

private:
    void NoteStackDepth() {
        char here;
        const auto address = reinterpret_cast<std::uintptr_t>(&here);
        if (address < stackTop && stackTop - address > deepest) deepest = stackTop - address;
    }
    long left_;
    std::mt19937 random_;
};

bool Soak(const std::string& name, long keys, uint32_t seed) {
    RandomKeyHost host(keys, seed);
    long starts = 0, rssAfterFirstStart = 0;
    std::uintptr_t depthAfterFirstStart = 0;
    for (;;) {
        auto program = MakeProgram(name, host);
        host.drill = program.get();
        char base;
        host.stackTop = reinterpret_cast<std::uintptr_t>(&base);  // depth is measured from here
        ++starts;
        const Drill::RunEnd end = program->Run();
        if (starts == 1) {
            rssAfterFirstStart = ResidentKb();
            depthAfterFirstStart = host.deepest;
        }
        if (end == Drill::RunEnd::KeysExhausted) break;
    }
    const long rss = ResidentKb();
    std::printf("%-9s %ld keys, %ld starts, %ld error traps, deepest stack %zu bytes (first run %zu), "
                "resident %ld kB (after first run %ld kB)\n",
                name.c_str(), host.typed, starts, host.errors, static_cast<size_t>(host.deepest),
                static_cast<size_t>(depthAfterFirstStart), rss, rssAfterFirstStart);
    return host.errors == 0;
}

}  // namespace

int main(int argc, char** argv) {
    long keys = 1000000;
    uint32_t seed = 1;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--keys" && i + 1 < argc) keys = std::atol(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc) seed = static_cast<uint32_t>(std::atol(argv[++i]));
        else names.push_back(arg);
    }
    if (names.empty()) names.assign(kProgramNames.begin(), kProgramNames.end());
    bool ok = true;
    for (const auto& name : names) {
        if (std::find(kProgramNames.begin(), kProgramNames.end(), name) == kProgramNames.end()) {
            std::fprintf(stderr, "soak: unknown program %s\n", name.c_str());
            return 2;
        }
        ok = Soak(name, keys, seed) && ok;
    }
    return ok ? 0 : 1;
}
