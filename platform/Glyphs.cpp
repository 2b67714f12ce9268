#include "platform/Glyphs.h"

#include <algorithm>
#include <cstddef>

// The table baked at build time by tools/bake_glyphs: codes in ascending order, 16 rows each.
namespace platform::baked {
extern const std::size_t kGlyphCount;
extern const uint16_t kGlyphCodes[];
extern const uint16_t kGlyphRows[][16];
}  // namespace platform::baked

namespace platform {

Glyph FindGlyph(uint16_t code) {
    const uint16_t* begin = baked::kGlyphCodes;
    const uint16_t* end = begin + baked::kGlyphCount;
    const uint16_t* found = std::lower_bound(begin, end, code);
    if (found == end || *found != code) return {};
    return {code < 0x100 ? 8 : 16, baked::kGlyphRows[found - begin]};
}

}  // namespace platform
