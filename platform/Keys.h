#pragma once
// The key queue: byte codes in the order typed. Function keys type the text bound to them.
#include <array>
#include <deque>
#include <string>

namespace platform {

// Codes of the keys that are not printable characters.
constexpr int kKeyBackspace = 8;
constexpr int kKeyClear = 12;  // Esc and Ctrl+L: clear the entry
constexpr int kKeyEnter = 13;
constexpr int kKeyRight = 28;
constexpr int kKeyLeft = 29;
constexpr int kKeyUp = 30;
constexpr int kKeyDown = 31;
constexpr int kKeySpace = 32;
constexpr int kKeyDelete = 127;

class KeyQueue {
public:
    void Push(unsigned char code) { queue_.push_back(code); }
    // Function key n (1 to 12) types its bound text.
    void PushFunctionKey(int n);
    void Bind(int n, const std::string& text);  // the runtime's KEY n, text
    bool Empty() const { return queue_.empty(); }
    // The oldest key as a one-byte text, or "" when none is waiting.
    std::string Pop();
    void Clear() { queue_.clear(); }

private:
    std::deque<unsigned char> queue_;
    std::array<std::string, 13> bindings_;
};

}  // namespace platform
