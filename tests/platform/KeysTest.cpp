#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Errors.h"
#include "platform/HeadlessHost.h"
#include "platform/Keys.h"
#include "platform/Runtime.h"

using namespace platform;

TEST(KeysTest, QueueGivesKeysInOrderAsOneByteTexts) {
    KeyQueue keys;
    EXPECT_EQ(keys.Pop(), "");
    keys.Push('1');
    keys.Push(0xC0);
    keys.Push(kKeyEnter);
    EXPECT_EQ(keys.Pop(), "1");
    EXPECT_EQ(keys.Pop(), "\xC0");
    EXPECT_EQ(keys.Pop(), "\r");
    EXPECT_TRUE(keys.Empty());
    keys.Push('x');
    keys.Clear();
    EXPECT_EQ(keys.Pop(), "");
}

TEST(KeysTest, FunctionKeysTypeTheirBoundText) {
    KeyQueue keys;
    keys.Bind(3, "ab");
    keys.Bind(12, "\xC0");
    keys.Bind(0, "no");   // not a function key: ignored
    keys.Bind(13, "no");
    keys.PushFunctionKey(3);
    keys.PushFunctionKey(5);  // unbound: types nothing
    keys.PushFunctionKey(12);
    keys.PushFunctionKey(0);
    keys.PushFunctionKey(13);
    std::string typed;
    for (std::string key = keys.Pop(); !key.empty(); key = keys.Pop()) typed += key;
    EXPECT_EQ(typed, "ab\xC0");
}

TEST(KeysTest, ScriptNamesEveryKey) {
    const struct {
        const char* script;
        std::vector<std::pair<int, int>> keys;  // code, function key
    } cases[] = {
        {"12{Enter}", {{'1', 0}, {'2', 0}, {13, 0}}},
        {"{Space}{BS}{Del}{Esc}", {{32, 0}, {8, 0}, {127, 0}, {12, 0}}},
        {"{Right}{Left}{Up}{Down}", {{28, 0}, {29, 0}, {30, 0}, {31, 0}}},
        {"{F1}{F12}-", {{0, 1}, {0, 12}, {'-', 0}}},
        {"{{x}", {{'{', 0}, {'x', 0}, {'}', 0}}},
        {"", {}},
    };
    auto parse = [](const std::string& script) {
        std::vector<std::pair<int, int>> parsed;
        for (size_t at = 0; at < script.size();) {
            const ScriptKey key = ReadScriptKey(script, at);
            parsed.push_back({key.code, key.functionKey});
        }
        return parsed;
    };
    for (const auto& c : cases) EXPECT_EQ(parse(c.script), c.keys) << c.script;
    for (const char* bad : {"{Foo}", "{Enter", "{F0}", "{F13}", "{enter}", "{}"}) {
        EXPECT_THROW(parse(bad), std::invalid_argument) << bad;
        EXPECT_THROW(HeadlessHost{bad}, std::invalid_argument) << bad;
    }
}

TEST(KeysTest, HeadlessHostTypesOneScriptedKeyPerWaitThenEnds) {
    HeadlessHost host("a{F2}b");
    int waits = 0;
    host.onWait = [&](const Canvas&) { ++waits; };
    Runtime runtime(host);
    runtime.KEY(2, "xy");

    EXPECT_EQ(runtime.INKEY(), "a");
    EXPECT_EQ(runtime.INKEY(), "x");
    EXPECT_EQ(runtime.INKEY(), "y");  // the rest of F2's text waits in the queue
    EXPECT_FALSE(runtime.canvas.dirty);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(host.delivered, 2);

    // A flush drops what is queued, not keys the script types later.
    runtime.FlushKeyQueue();
    EXPECT_EQ(runtime.INKEY(), "b");
    EXPECT_THROW(runtime.INKEY(), KeysExhausted);
    EXPECT_EQ(waits, 4);  // the last wait still calls back, for a final snapshot
}
