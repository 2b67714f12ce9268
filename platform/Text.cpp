// Text functions over CP932 byte strings, and the UTF-8 <-> CP932 conversion (glibc iconv).
#include "platform/Text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Converts a whole text with iconv; an unconvertible or cut-off sequence is handed to onBad,
// which returns the replacement and how many input bytes to skip.
template <typename OnBad>
std::string Convert(const char* to, const char* from, const std::string& in, OnBad onBad) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv has no ") + from + " to " + to);
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);  // closed on a throw from onBad too
    std::string out;
    char buffer[256];
    size_t pos = 0;
    while (pos < in.size()) {
        char* inPtr = const_cast<char*>(in.data() + pos);
        size_t inLeft = in.size() - pos;
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        int err = errno;
        out.append(buffer, outPtr);
        pos = in.size() - inLeft;
        if (rc == static_cast<size_t>(-1) && err != E2BIG) {
            auto [replacement, skip] = onBad();
            out += replacement;
            pos += skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// Byte offsets where the characters of s begin.
std::vector<size_t> CharStarts(const std::string& s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); i += CharBytes(s, i)) starts.push_back(i);
    return starts;
}

// The byte offset `count` characters on from byte `at`, or s.size() when the text ends first.
// Walks without building CharStarts: the K-functions run once per character drawn.
size_t SkipChars(const std::string& s, size_t at, size_t count) {
    for (; count > 0 && at < s.size(); --count) at += CharBytes(s, at);
    return at;
}

// A start position before 1 reads as 1.
size_t StartIndex(int start) { return start < 1 ? 0 : static_cast<size_t>(start) - 1; }

}  // namespace

const std::string& J(const char* utf8) {
    // Keyed by content, not pointer, so a reused buffer can never return a stale text.
    using Cache = std::unordered_map<std::string, std::string>;
    static Cache cache;
    // Nearly every call passes a literal it passed before: remembered by address and confirmed by
    // content, it is found without building and hashing a key string.
    static std::array<std::pair<const char*, const Cache::value_type*>, 1024> byAddress{};
    auto& seen = byAddress[(reinterpret_cast<uintptr_t>(utf8) * 0x9E3779B97F4A7C15u) >> 54];
    if (seen.first == utf8 && seen.second->first == utf8) return seen.second->second;
    std::string key(utf8);
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::string cp932 = Convert("CP932", "UTF-8", key, [&]() -> std::pair<std::string, size_t> {
            throw std::invalid_argument("J: text has no CP932 form: " + key);
        });
        it = cache.emplace(std::move(key), std::move(cp932)).first;
    }
    seen = {utf8, &*it};  // nodes of an unordered_map stay where they are
    return it->second;
}

std::string ToUtf8(const std::string& cp932) {
    return Convert("UTF-8", "CP932", cp932, [] { return std::pair<std::string, size_t>{"\xEF\xBF\xBD", 1}; });
}

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

size_t CharBytes(const std::string& s, size_t i) { return i + 1 < s.size() && IsLeadByte(s[i]) ? 2 : 1; }

// --- Byte-wise ---------------------------------------------------------------------------------

int LEN(const std::string& s) { return static_cast<int>(s.size()); }

std::string LEFT(const std::string& s, int count) {
    if (count <= 0) return "";
    return s.substr(0, static_cast<size_t>(count));
}

std::string RIGHT(const std::string& s, int count) {
    if (count <= 0) return "";
    size_t n = std::min(s.size(), static_cast<size_t>(count));
    return s.substr(s.size() - n);
}

std::string MID(const std::string& s, int start) {
    size_t first = StartIndex(start);
    return first < s.size() ? s.substr(first) : "";
}

std::string MID(const std::string& s, int start, int count) {
    if (count <= 0) return "";
    size_t first = StartIndex(start);
    return first < s.size() ? s.substr(first, static_cast<size_t>(count)) : "";
}

int INSTR(const std::string& s, const std::string& find) { return INSTR(1, s, find); }

int INSTR(int start, const std::string& s, const std::string& find) {
    size_t first = StartIndex(start);
    if (first >= s.size()) return 0;
    if (find.empty()) return static_cast<int>(first) + 1;
    size_t at = s.find(find, first);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// --- Character-wise ----------------------------------------------------------------------------

int KLEN(const std::string& s) {
    int count = 0;
    for (size_t i = 0; i < s.size(); i += CharBytes(s, i)) ++count;
    return count;
}

std::string KLEFT(const std::string& s, int count) {
    if (count <= 0) return "";
    return s.substr(0, SkipChars(s, 0, static_cast<size_t>(count)));
}

std::string KRIGHT(const std::string& s, int count) {
    if (count <= 0) return "";
    return s.substr(SkipChars(s, 0, static_cast<size_t>(std::max(KLEN(s) - count, 0))));
}

std::string KMID(const std::string& s, int start) { return s.substr(SkipChars(s, 0, StartIndex(start))); }

std::string KMID(const std::string& s, int start, int count) {
    if (count <= 0) return "";
    const size_t begin = SkipChars(s, 0, StartIndex(start));
    return s.substr(begin, SkipChars(s, begin, static_cast<size_t>(count)) - begin);
}

int KINSTR(const std::string& s, const std::string& find) { return KINSTR(1, s, find); }

int KINSTR(int start, const std::string& s, const std::string& find) {
    auto starts = CharStarts(s);
    size_t first = StartIndex(start);
    if (first >= starts.size()) return 0;
    if (find.empty()) return static_cast<int>(first) + 1;
    // A match must begin and end on character boundaries, so it never takes half a character.
    std::vector<bool> boundary(s.size() + 1, false);
    for (size_t at : starts) boundary[at] = true;
    boundary[s.size()] = true;
    for (size_t i = first; i < starts.size(); ++i) {
        size_t at = starts[i];
        if (s.compare(at, find.size(), find) == 0 && at + find.size() <= s.size() && boundary[at + find.size()])
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// --- Making texts ------------------------------------------------------------------------------

std::string CHR(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

std::string SPACE(int count) { return count <= 0 ? "" : std::string(static_cast<size_t>(count), ' '); }

std::string KNJ(int jis) {
    int row = (jis >> 8) & 0xFF;
    int cell = jis & 0xFF;
    // Codes below the JIS rows (0x0120, 0x0130..0x0139) stand for half-width characters.
    if (row < 0x21) return std::string(1, static_cast<char>(cell));
    if (row > 0x7E || cell < 0x21 || cell > 0x7E) return "";
    int lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
    int trail = (row & 1) ? cell + (cell >= 0x60 ? 0x20 : 0x1F) : cell + 0x7E;
    return {static_cast<char>(lead), static_cast<char>(trail)};
}

std::string TIME() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::string STR(float value) {
    const char sign = value < 0 ? '-' : ' ';
    if (std::isnan(value) || std::isinf(value)) return sign + std::string(std::isnan(value) ? "NAN" : "INF");
    double size = std::fabs(static_cast<double>(value));
    // std::to_chars writes what printf's %e and %f would, rounding alike, at a fraction of the cost.
    char text[64];
    text[0] = sign;

    // Whole numbers below a million, most of what the drills print, are their digits.
    if (size < 1e6 && size == std::floor(size)) {
        if (size == 0) return " 0";
        return std::string(text, std::to_chars(text + 1, std::end(text), static_cast<int>(size)).ptr);
    }

    // The decimal exponent after rounding to six significant digits: d.ddddde±x.
    char scientific[32];
    *std::to_chars(scientific, std::end(scientific) - 1, size, std::chars_format::scientific, 5).ptr = '\0';
    int exponent = std::atoi(scientific + 8);
    if (exponent > 5) {  // seven digits or more before the point: d.dddddE+xx
        std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 5);
        digits.erase(digits.find_last_not_of('0') + 1);
        std::string mantissa = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
        char power[16];
        std::snprintf(power, sizeof power, "E+%02d", exponent);
        return sign + mantissa + power;
    }

    // Six significant digits, but never more than five decimals: a sum or difference of decimals
    // carries a float error of a few millionths, which a sixth or seventh decimal would show
    // (-3.5 + 3.4 would read "-.0999999"; rounding only to six significant digits fails tens of
    // thousands of two-decimal sums below 14 in size).
    int decimals = std::min(5 - exponent, 5);
    char* begin = text + 1;
    char* end = std::to_chars(begin, std::end(text), size, std::chars_format::fixed, decimals).ptr;
    if (decimals > 0) {
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
    }
    if (end - begin == 1 && *begin == '0') return " 0";  // -0 and values that round to nothing
    if (begin[0] == '0' && begin[1] == '.')
        *begin = sign;  // "0.5" reads ".5"
    else
        --begin;
    return std::string(begin, end);
}

float VAL(const std::string& s) {
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    size_t begin = i;
    if (s[i] == '+' || s[i] == '-') ++i;
    size_t digitCount = 0;
    auto takeDigits = [&] {
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digitCount;
    };
    takeDigits();
    if (i < s.size() && s[i] == '.') ++i, takeDigits();
    if (digitCount == 0) return 0;
    float value = std::strtof(s.substr(begin, i - begin).c_str(), nullptr);
    // A run of digits too long for a float reads as the largest float rather than infinity.
    if (std::isinf(value)) return std::copysign(FLT_MAX, value);
    return value;
}

}  // namespace platform
