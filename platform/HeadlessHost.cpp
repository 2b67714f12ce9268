// The headless host: scripted keys, one per wait, and an end that throws when they run out.
#include "platform/HeadlessHost.h"

#include <map>
#include <stdexcept>

#include "platform/Errors.h"

namespace platform {

namespace {

const std::map<std::string, ScriptKey>& NamedKeys() {
    static const std::map<std::string, ScriptKey> keys = [] {
        std::map<std::string, ScriptKey> k = {
            {"Enter", {kKeyEnter, 0}}, {"Space", {kKeySpace, 0}}, {"BS", {kKeyBackspace, 0}},
            {"Del", {kKeyDelete, 0}},  {"Esc", {kKeyClear, 0}},   {"Left", {kKeyLeft, 0}},
            {"Right", {kKeyRight, 0}}, {"Up", {kKeyUp, 0}},       {"Down", {kKeyDown, 0}},
            {"Wait", {ScriptKey::kNoKey, 0}},
        };
        for (int n = 1; n <= 12; ++n) k["F" + std::to_string(n)] = {0, n};
        return k;
    }();
    return keys;
}

}  // namespace

std::vector<ScriptKey> ParseKeyScript(const std::string& script) {
    std::vector<ScriptKey> keys;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '{') {
            keys.push_back({static_cast<unsigned char>(script[i]), 0});
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == '{') {
            keys.push_back({'{', 0});
            ++i;
            continue;
        }
        size_t close = script.find('}', i);
        if (close == std::string::npos) throw std::invalid_argument("key script: unclosed {");
        std::string name = script.substr(i + 1, close - i - 1);
        auto it = NamedKeys().find(name);
        if (it == NamedKeys().end()) throw std::invalid_argument("key script: unknown key {" + name + "}");
        keys.push_back(it->second);
        i = close;
    }
    return keys;
}

HeadlessHost::HeadlessHost(const std::string& script) { SetScript(script); }

void HeadlessHost::SetScript(const std::string& script) {
    script_ = ParseKeyScript(script);
    next_ = 0;
}

void HeadlessHost::Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) {
    waitMs = timeoutMs;
    if (onWait) onWait(canvas);
    canvas.dirty = false;  // nothing to present to
    if (next_ >= script_.size()) throw KeysExhausted{};
    const ScriptKey& key = script_[next_++];
    ++delivered;
    if (key.functionKey != 0)
        keys.PushFunctionKey(key.functionKey);
    else if (key.code != ScriptKey::kNoKey)
        keys.Push(static_cast<unsigned char>(key.code));
}

// Scripted keys arrive one per wait, never ahead of the program, so there is nothing pending to
// move in before a flush, and a flush cannot swallow keys the script types after it.
void HeadlessHost::Pump(KeyQueue& keys) { (void)keys; }

}  // namespace platform
