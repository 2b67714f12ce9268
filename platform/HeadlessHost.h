#pragma once
// A host without a window: keys come from a script, one per wait; when a wait finds the script
// used up, it throws KeysExhausted, so every run ends deterministically. No wait takes any time:
// a timed wait that should pass without a key is scripted as {Wait}.
//
// Script syntax: plain characters type themselves; {Enter} {Space} {BS} {Del} {Esc} {Left}
// {Right} {Up} {Down} {F1}..{F12} name keys; {Wait} lets one wait end with no key; {{ types "{".
#include <functional>
#include <string>

#include "platform/Host.h"

namespace platform {

struct ScriptKey {
    int code = 0;          // byte code, when functionKey is 0; kNoKey for {Wait}
    int functionKey = 0;   // 1 to 12
    static constexpr int kNoKey = -1;
};

// The key that starts at byte `at` of a script; moves `at` past it. Throws std::invalid_argument
// on an unknown {Name} or a "{" that is never closed.
ScriptKey ReadScriptKey(const std::string& script, size_t& at);

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(std::string script = "");
    // Checks the whole script (std::invalid_argument as ReadScriptKey) and keeps it as written:
    // each key is read when a wait takes it, so a script costs no more memory than its text.
    void SetScript(std::string script);
    void Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) override;
    void Pump(KeyQueue& keys) override;
    // Called at every wait, before the next scripted key is delivered (for per-key shots).
    std::function<void(const Canvas&)> onWait;
    int delivered = 0;  // script items used, {Wait} included
    int waitMs = 0;     // the timeout of the wait in progress

private:
    std::string script_;
    size_t next_ = 0;  // byte offset of the next key in script_
};

}  // namespace platform
