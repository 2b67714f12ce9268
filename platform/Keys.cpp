// The key queue and the text bound to each function key.
#include "platform/Keys.h"

namespace platform {

namespace {

bool IsFunctionKey(int n) { return n >= 1 && n <= 12; }

}  // namespace

void KeyQueue::PushFunctionKey(int n) {
    if (!IsFunctionKey(n)) return;
    for (char c : bindings_[n]) queue_.push_back(static_cast<unsigned char>(c));
}

void KeyQueue::Bind(int n, const std::string& text) {
    if (IsFunctionKey(n)) bindings_[n] = text;
}

std::string KeyQueue::Pop() {
    if (queue_.empty()) return "";
    std::string key(1, static_cast<char>(queue_.front()));
    queue_.pop_front();
    return key;
}

}  // namespace platform
