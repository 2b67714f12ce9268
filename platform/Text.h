#pragma once
// Text functions of the runtime. Every text is a std::string of CP932 (extended Shift-JIS) bytes.
// Byte-wise functions (LEN, LEFT, ...) count bytes; the K-functions count a double-byte character
// as one. Positions start at 1; a search that finds nothing gives 0; a count of 0 or a start past
// the end gives ""; a start before 1 reads as 1.
#include <string>

namespace platform {

// CP932 text of a UTF-8 literal, converted once and cached: J("次の計算をしなさい。").
const std::string& J(const char* utf8);
// UTF-8 of a CP932 text, for dumps and test messages (unconvertible bytes become U+FFFD).
std::string ToUtf8(const std::string& cp932);

// True for a byte that opens a double-byte CP932 character.
bool IsLeadByte(unsigned char byte);
// How many bytes the character starting at s[i] takes: a lead byte takes the next byte with it,
// except at the very end, where a lone lead byte is a character of its own.
size_t CharBytes(const std::string& s, size_t i);

int LEN(const std::string& s);
std::string LEFT(const std::string& s, int count);
std::string RIGHT(const std::string& s, int count);
std::string MID(const std::string& s, int start);  // to the end
std::string MID(const std::string& s, int start, int count);
int INSTR(const std::string& s, const std::string& find);
int INSTR(int start, const std::string& s, const std::string& find);

int KLEN(const std::string& s);
std::string KLEFT(const std::string& s, int count);
std::string KRIGHT(const std::string& s, int count);
std::string KMID(const std::string& s, int start);  // to the end
std::string KMID(const std::string& s, int start, int count);
int KINSTR(const std::string& s, const std::string& find);
int KINSTR(int start, const std::string& s, const std::string& find);

std::string CHR(int code);                    // one byte
std::string SPACE(int count);                 // half-width blanks
std::string KNJ(int jis);                     // the double-byte character of a JIS code
std::string TIME();                           // the local clock as "hh:mm:ss"
std::string STR(float value);                 // six significant digits, at most five decimals: " 3", "-.5"
float VAL(const std::string& s);              // the leading number of a text, 0 for none

}  // namespace platform
