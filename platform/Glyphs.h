#pragma once
// The baked 16-dot glyphs: 8x16 for single-byte CP932 characters, 16x16 for double-byte ones.
#include <cstdint>

namespace platform {

struct Glyph {
    int width = 0;                  // 8 or 16 pixels; 0 when the font has no glyph for the code
    const uint16_t* rows = nullptr; // 16 rows, bit 15 is the leftmost pixel
};

// code: a single byte (0x00-0xFF) or lead*256 + trail for a double-byte character.
Glyph FindGlyph(uint16_t code);

}  // namespace platform
