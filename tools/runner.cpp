// The developers' tool for looking at screens: runs a drill program headless with fixed random
// numbers and a key script, and saves what it showed.
//
//   runner <program> [--seed N] [--draws u1,u2,...] (--keys "<script>" | --keys-file FILE)
//          [--png final.png] [--png-each dir] [--dump dump.jsonl]
//
// Each option is given at most once, and only one of --keys and --keys-file: a second one would
// otherwise replace the first without a word.
//
// --seed N      the program seeds its random numbers with N (0 to 141, the sum of the clock's
//               hours, minutes and seconds that it would read); 0 when not given
// --draws ...   the first random draws return these values u (0 <= u < 1), then the seed goes on,
//               so it combines with --seed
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
//
// With no arguments it prints its usage. A failure is reported in one line, and the exit status
// tells the kinds apart (kUsage lists them), so scripts can trust a run that exits 0.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Png.h"
#include "programs/Programs.h"

using namespace platform;

namespace {

const char* const kUsage =
    "usage: runner <program> [--seed N] [--draws u1,u2,...] (--keys \"<script>\" | --keys-file FILE)\n"
    "              [--png final.png] [--png-each dir] [--dump dump.jsonl]\n"
    "programs: ambrel bostrain cavellun dorvik evrasse fennowy\n"
    "exit status: 0 the run ended (its keys ran out, or the program quit); 1 an output could not\n"
    "be written, or the run failed otherwise; 2 a bad argument, key file or key script; 3 the run\n"
    "ended in the program's error trap\n";

constexpr int kFailed = 1, kBadInvocation = 2, kEndedInErrorTrap = 3;

struct Options {
    std::string program;
    int seed = 0;
    std::vector<float> draws;
    std::string keys;
    std::string png, pngEach, dump;
};

// Printable ASCII as it is, every other byte as \xHH: a message stays on one line and sends no
// control codes to the terminal, whatever a key script or an argument held.
std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out;
}

[[noreturn]] void Fail(const std::string& message, int status = kBadInvocation) {
    std::cerr << "runner: " << Escaped(message) << "\n";
    std::exit(status);
}

// The key script of a file, its line ends left out: "\n", and a "\r" before it or at the end.
// Read in blocks into one text, so memory stays the size of the file.
std::string ReadKeysFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) Fail("cannot read " + path + ": " + std::strerror(errno));
    std::string keys;
    std::error_code noSize;
    const auto size = std::filesystem::file_size(path, noSize);
    if (!noSize) keys.reserve(size);
    char block[65536];
    char last = '\0';
    for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
        for (size_t i = 0; i < n; ++i) {
            if (block[i] != '\n')
                keys += block[i];
            else if (last == '\r')
                keys.pop_back();
            last = block[i];
        }
    }
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) Fail("cannot read " + path + ": " + std::strerror(error));
    if (last == '\r') keys.pop_back();
    return keys;
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg.rfind("--", 0) == 0 && !given.insert(arg).second) Fail(arg + " is given twice");
        if (given.count("--keys") && given.count("--keys-file")) Fail("--keys and --keys-file are both given");
        if (arg == "--seed") {
            const std::string v = value();
            int seed = -1;
            const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (error != std::errc() || end != v.data() + v.size() || seed < 0 || seed > 141)
                Fail("--seed takes a whole number from 0 to 141");
            options.seed = seed;
        } else if (arg == "--draws") {
            const std::string v = value();
            if (v.empty()) Fail("--draws takes values u with 0 <= u < 1");
            std::stringstream list(v);
            for (std::string item; std::getline(list, item, ',');) {
                char* end = nullptr;
                float u = std::strtof(item.c_str(), &end);
                if (item.empty() || *end != '\0' || !(u >= 0 && u < 1)) Fail("--draws takes values u with 0 <= u < 1");
                options.draws.push_back(u);
            }
        } else if (arg == "--keys") {
            options.keys = value();
        } else if (arg == "--keys-file") {
            options.keys = ReadKeysFile(value());
        } else if (arg == "--png") {
            options.png = value();
        } else if (arg == "--png-each") {
            options.pngEach = value();
        } else if (arg == "--dump") {
            options.dump = value();
        } else if (!arg.empty() && arg[0] != '-') {
            if (!options.program.empty()) Fail("two programs named, " + options.program + " and " + arg);
            options.program = arg;
        } else {
            Fail("unknown argument " + arg);
        }
    }
    if (options.program.empty()) Fail("no program named");
    if (!given.count("--keys") && !given.count("--keys-file")) Fail("no --keys script or --keys-file");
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
    Dump(const std::string& path, Drill& drill) : path(path), out_(path), drill_(drill) {
        if (!out_) Fail("cannot write " + path + ": " + std::strerror(errno), kFailed);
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

    // The last line; false when the dump could not be written in full.
    bool End(Drill::RunEnd end) {
        Texts();
        out_ << "{\"end\":\"" << EndName(end) << "\",\"place\":\"" << PlaceName(drill_.place.where) << "\"}\n";
        out_.close();
        return !out_.fail();
    }

    const std::string path;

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
    std::vector<DrawCall> calls_;  // written out at every wait, so they never pile up
};

int Run(Options options) {
    HeadlessHost host;
    try {
        host.SetScript(std::move(options.keys));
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
        std::error_code error;
        std::filesystem::create_directories(options.pngEach, error);
        if (!error && !std::filesystem::is_directory(options.pngEach, error))
            error = std::make_error_code(std::errc::not_a_directory);
        if (error) Fail("cannot make the directory " + options.pngEach + ": " + error.message(), kFailed);
    }
    std::unique_ptr<Dump> dump;
    if (!options.dump.empty()) dump = std::make_unique<Dump>(options.dump, *program);
    std::string unwritten;  // the first output that could not be written
    host.onWait = [&](const Canvas& canvas) {
        if (dump) dump->Texts();
        if (options.pngEach.empty() || !unwritten.empty()) return;
        char name[32];
        std::snprintf(name, sizeof name, "%04d.png", host.delivered);
        const std::string path = (std::filesystem::path(options.pngEach) / name).string();
        if (!SavePng(canvas, path)) unwritten = path;
    };

    const Drill::RunEnd end = program->Run();
    if (dump && !dump->End(end)) unwritten = dump->path;
    if (unwritten.empty() && !options.png.empty() && !SavePng(program->canvas, options.png)) unwritten = options.png;
    if (!unwritten.empty()) Fail("cannot write " + unwritten, kFailed);
    std::cerr << "runner: " << EndName(end) << " after " << host.delivered << " keys, at "
              << PlaceName(program->place.where) << "\n";
    return program->place.where == Drill::Place::ErrorHandler ? kEndedInErrorTrap : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        std::cout << kUsage;
        return 0;
    }
    try {
        return Run(ParseArguments(argc, argv));
    } catch (const std::exception& e) {
        Fail(e.what(), kFailed);
    }
}
