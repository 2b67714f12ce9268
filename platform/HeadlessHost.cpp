// The headless host: scripted keys, one per wait, and an end that throws when they run out.
#include "platform/HeadlessHost.h"

#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/Errors.h"

namespace platform {

namespace {

const std::map<std::string, ScriptKey, std::less<>>& NamedKeys() {
    static const std::map<std::string, ScriptKey, std::less<>> keys = [] {
        std::map<std::string, ScriptKey, std::less<>> k = {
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

ScriptKey ReadScriptKey(const std::string& script, size_t& at) {
    const size_t start = at++;
    if (script[start] != '{') return {static_cast<unsigned char>(script[start]), 0};
    if (at < script.size() && script[at] == '{') {
        ++at;
        return {'{', 0};
    }
    const size_t close = script.find('}', start);
    if (close == std::string::npos) throw std::invalid_argument("key script: unclosed {");
    at = close + 1;
    const std::string_view name(script.data() + start + 1, close - start - 1);
    const auto it = NamedKeys().find(name);
    if (it == NamedKeys().end()) {
        // Shortened: the name may run over most of a long script.
        constexpr size_t kShown = 40;
        const std::string shown(name.substr(0, kShown));
        throw std::invalid_argument("key script: unknown key {" + shown + (name.size() > kShown ? "...}" : "}"));
    }
    return it->second;
}

HeadlessHost::HeadlessHost(std::string script) { SetScript(std::move(script)); }

void HeadlessHost::SetScript(std::string script) {
    for (size_t at = 0; at < script.size();) ReadScriptKey(script, at);
    script_ = std::move(script);
    next_ = 0;
}

void HeadlessHost::Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) {
    waitMs = timeoutMs;
    if (onWait) onWait(canvas);
    canvas.dirty = false;  // nothing to present to
    if (next_ >= script_.size()) throw KeysExhausted{};
    const ScriptKey key = ReadScriptKey(script_, next_);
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
