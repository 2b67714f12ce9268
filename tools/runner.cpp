// The developers' tool for looking at screens: runs a drill program headless with fixed random
// numbers and a key script, and saves what it showed.
//
//   runner <program> [--seed N | --draws u1,u2,...] (--keys "<script>" | --keys-file FILE)
//          [--png final.png] [--png-each dir] [--dump dump.jsonl]
//
// --seed N      the program seeds its random numbers with N (0 to 141, the sum of the clock's
//               hours, minutes and seconds that it would read); 0 when not given
// --draws ...   the first random draws return these values u (0 <= u < 1), then the seed goes on
// --keys        key script: plain characters type themselves; {Enter} {Space} {BS} {Del} {Esc}
//               {Left} {Right} {Up} {Down} {F1}..{F12}; {Wait} lets a wait pass with no key;
//               {{ types "{"
// --keys-file   the key script read from FILE, of any length (a command line is capped); line
//               ends in it are not keys, so a long script can be written over many lines
// --png         the screen when the script has run out
// --png-each    dir/0000.png, dir/0001.png, ...: the screen at every wait, before each key
// --dump        JSON lines, in drawing order: every formula handed to DrawFormula (its markup,
//               marks kept), every text drawn (blank cells draw none), every entry into
//               AnswerDriver, every verdict, and how the run ended
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Png.h"
#include "programs/Programs.h"

using namespace platform;

namespace {

const char* const kUsage =
    "usage: runner <program> [--seed N | --draws u1,u2,...] (--keys \"<script>\" | --keys-file FILE)\n"
    "              [--png final.png] [--png-each dir] [--dump dump.jsonl]\n"
    "programs: ambrel bostrain cavellun dorvik evrasse fennowy\n";

struct Options {
    std::string program;
    int seed = 0;
    std::vector<float> draws;
    std::string keys;
    std::string png, pngEach, dump;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "runner: " << message << "\n" << kUsage;
    std::exit(2);
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    bool haveKeys = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--seed") {
            std::string v = value();
            char* end = nullptr;
            long seed = std::strtol(v.c_str(), &end, 10);
            if (*end != '\0' || seed < 0 || seed > 141) Fail("--seed takes a whole number from 0 to 141");
            options.seed = static_cast<int>(seed);
        } else if (arg == "--draws") {
            std::stringstream list(value());
            for (std::string item; std::getline(list, item, ',');) {
                char* end = nullptr;
                float u = std::strtof(item.c_str(), &end);
                if (item.empty() || *end != '\0' || !(u >= 0 && u < 1)) Fail("--draws takes values u with 0 <= u < 1");
                options.draws.push_back(u);
            }
        } else if (arg == "--keys") {
            options.keys = value();
            haveKeys = true;
        } else if (arg == "--keys-file") {
            const std::string path = value();
            std::ifstream file(path, std::ios::binary);
            if (!file) Fail("cannot read " + path);
            options.keys.clear();
            for (std::string line; std::getline(file, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                options.keys += line;
            }
            haveKeys = true;
        } else if (arg == "--png") {
            options.png = value();
        } else if (arg == "--png-each") {
            options.pngEach = value();
        } else if (arg == "--dump") {
            options.dump = value();
        } else if (!arg.empty() && arg[0] != '-' && options.program.empty()) {
            options.program = arg;
        } else {
            Fail("unknown argument " + arg);
        }
    }
    if (options.program.empty()) Fail("no program named");
    if (!haveKeys) Fail("no --keys script or --keys-file");
    return options;
}

std::string Json(const std::string& cp932) {
    std::string out = "\"";
    for (unsigned char c : ToUtf8(cp932)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Json(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

const char* PlaceName(Drill::Place::Where where) {
    switch (where) {
    case Drill::Place::Exit: return "Exit";
    case Drill::Place::StartUp: return "StartUp";
    case Drill::Place::MainMenu: return "MainMenu";
    case Drill::Place::PracticeStart: return "PracticeStart";
    case Drill::Place::StartPracticeRun: return "StartPracticeRun";
    case Drill::Place::StartViewMode: return "StartViewMode";
    case Drill::Place::ShowNextViewProblem: return "ShowNextViewProblem";
    case Drill::Place::SetUpProblem: return "SetUpProblem";
    case Drill::Place::AnswerDriver: return "AnswerDriver";
    case Drill::Place::LastProblemMenu: return "LastProblemMenu";
    case Drill::Place::AgainOrNextMenu: return "AgainOrNextMenu";
    case Drill::Place::ErrorHandler: return "ErrorHandler";
    }
    return "?";
}

const char* EndName(Drill::RunEnd end) {
    switch (end) {
    case Drill::RunEnd::Quit: return "quit";
    case Drill::RunEnd::WindowClosed: return "window closed";
    case Drill::RunEnd::KeysExhausted: return "keys exhausted";
    }
    return "?";
}

// Writes the dump: the texts drawn since the last line, then each event of the driver.
class Dump {
public:
    Dump(const std::string& path, Drill& drill) : out_(path), drill_(drill) {
        if (!out_) Fail("cannot write " + path);
        drill.canvas.record = &calls_;
        drill.onDrawFormula = [this] { Formula(); };
        drill.onAnswerDriver = [this] { AnswerDriverEntered(); };
        drill.onVerdict = [this] { Verdict(); };
    }

    void Texts() {
        for (const DrawCall& call : calls_) {
            if (call.kind == DrawCall::Symbol && !call.text.empty())
                out_ << "{\"text\":" << Json(call.text) << ",\"x\":" << Json(call.x1) << ",\"y\":" << Json(call.y1)
                     << ",\"colour\":" << call.colour << ",\"scale\":[" << Json(call.x2) << "," << Json(call.y2)
                     << "]}\n";
            else if (call.kind == DrawCall::Print)
                out_ << "{\"print\":" << Json(call.text) << ",\"column\":" << Json(call.x1)
                     << ",\"row\":" << Json(call.y1) << "}\n";
        }
        calls_.clear();
    }

    void End(Drill::RunEnd end) {
        Texts();
        out_ << "{\"end\":\"" << EndName(end) << "\",\"place\":\"" << PlaceName(drill_.place.where) << "\"}\n";
    }

private:
    // Before the formula's own glyphs, after everything drawn before it.
    void Formula() {
        Texts();
        const Drill& d = drill_;
        out_ << "{\"formula\":" << Json(d.AA_s) << ",\"x\":" << Json(d.X) << ",\"y\":" << Json(d.Y)
             << ",\"colour\":" << Json(d.CCC1) << "}\n";
    }

    void AnswerDriverEntered() {
        Texts();
        const Drill& d = drill_;
        out_ << "{\"answer_driver\":{\"IM\":" << Json(d.IM) << ",\"KOTAE_SU\":" << Json(d.KOTAE_SU) << ",\"TANI\":[";
        for (size_t i = 0; i < d.TANI_s.size(); ++i) out_ << (i ? "," : "") << Json(d.TANI_s[i]);
        out_ << "],\"TKAI\":[";
        for (size_t k = 1; k < d.TKAI_s.size(); ++k)
            out_ << (k > 1 ? "," : "") << "[" << Json(d.TKAI_s[k][1]) << "," << Json(d.TKAI_s[k][2]) << "]";
        out_ << "],\"SKAI\":" << Json(d.SKAI_s) << ",\"TKAI1\":" << Json(d.TKAI1_s) << ",\"TKAI2\":" << Json(d.TKAI2_s)
             << "}}\n";
    }

    void Verdict() {
        Texts();
        const Drill& d = drill_;
        std::string typed;
        for (int k = 1; k <= static_cast<int>(d.KOTAE_SU) && k < static_cast<int>(d.KKAI_s.size()); ++k)
            typed += (k > 1 ? "," : "") + d.KKAI_s[static_cast<size_t>(k)];
        out_ << "{\"verdict\":{\"IM\":" << Json(d.IM) << ",\"KAI\":" << Json(d.KAI) << ",\"typed\":" << Json(typed)
             << ",\"FF\":" << Json(d.FF) << "}}\n";
    }

    std::ofstream out_;
    Drill& drill_;
    std::vector<DrawCall> calls_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseArguments(argc, argv);
    HeadlessHost host;
    try {
        host.SetScript(options.keys);
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
    std::unique_ptr<Drill> program = MakeProgram(options.program, host);
    if (!program) Fail("unknown program " + options.program);

    std::string clock = ClockForSeed(options.seed);
    program->TimeOfDay = [clock] { return clock; };
    program->random.Inject(options.draws);
    // A run that saves no picture spends no time drawing pixels: its dump and its end are the same.
    program->canvas.drawPixels = !options.png.empty() || !options.pngEach.empty();

    if (!options.pngEach.empty()) {
        std::filesystem::create_directories(options.pngEach);
        host.onWait = [&](const Canvas& canvas) {
            char name[32];
            std::snprintf(name, sizeof name, "%04d.png", host.delivered);
            std::string path = (std::filesystem::path(options.pngEach) / name).string();
            if (!SavePng(canvas, path)) std::cerr << "runner: cannot write " << path << "\n";
        };
    }
    std::unique_ptr<Dump> dump;
    if (!options.dump.empty()) dump = std::make_unique<Dump>(options.dump, *program);

    Drill::RunEnd end = program->Run();
    if (dump) dump->End(end);
    if (!options.png.empty() && !SavePng(program->canvas, options.png)) {
        std::cerr << "runner: cannot write " << options.png << "\n";
        return 1;
    }
    std::cerr << "runner: " << EndName(end) << " after " << host.delivered << " keys, at "
              << PlaceName(program->place.where) << "\n";
    return 0;
}
