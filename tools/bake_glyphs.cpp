// Bakes the 16-dot glyphs of every CP932 character into a C++ table, so the programs read no
// font files at run time. Double-byte characters come from the JIS-encoded Shinonome font; the
// extended rows that font lacks (circled numbers, Roman numerals, IBM extensions) from Unifont JP;
// single-byte characters (ASCII and half-width katakana) from the JIS X 0201 Shinonome font.
//
// Usage: bake_glyphs <out.cpp>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace {

const char* const kSingleByteFont = "/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz";
const char* const kDoubleByteFont = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
const char* const kFallbackFont = "/usr/share/fonts/opentype/unifont/unifont_jp.otf";

constexpr int kCell = 16;
using Rows = std::array<uint16_t, kCell>;  // bit 15 is the leftmost pixel

bool IsLead(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool IsTrail(int byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// Shift-JIS lead/trail to the JIS row/cell code; 0 beyond the JIS rows (lead 0xF0 and up).
int ShiftJisToJis(int lead, int trail) {
    if (lead >= 0xF0) return 0;
    int s1 = lead >= 0xE0 ? lead - 0x40 : lead;
    int j1 = (s1 - 0x81) * 2 + 0x21;
    int j2;
    if (trail >= 0x9F) {
        j1 += 1;
        j2 = trail - 0x9F + 0x21;
    } else {
        j2 = trail - 0x40 + 0x21 - (trail >= 0x80 ? 1 : 0);
    }
    return j1 * 256 + j2;
}

// The Unicode code point of a double-byte CP932 character, or 0 when it has none.
uint32_t Cp932ToUnicode(iconv_t cd, int lead, int trail) {
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    uint32_t out = 0;
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(&out);
    size_t inLeft = 2, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 0) return 0;
    return out;
}

class Font {
public:
    Font(FT_Library lib, const char* path, bool useFirstCharmap) {
        if (FT_New_Face(lib, path, 0, &face_)) {
            std::fprintf(stderr, "bake_glyphs: cannot open %s\n", path);
            face_ = nullptr;
            return;
        }
        // The PCF fonts carry one charmap indexed by their own (JIS) code.
        if (useFirstCharmap) FT_Set_Charmap(face_, face_->charmaps[0]);
        FT_Set_Pixel_Sizes(face_, 0, kCell);
        ascent_ = static_cast<int>(face_->size->metrics.ascender >> 6);
    }
    ~Font() {
        if (face_) FT_Done_Face(face_);
    }
    bool ok() const { return face_ != nullptr; }

    // Renders the glyph of a code into a 16x16 cell; false when the font has no glyph for it.
    // centreNarrow: a glyph only 8 pixels wide is centred in the 16-pixel cell of a double-byte
    // character (Unifont draws some symbols, such as Roman numerals, half-width).
    bool Render(uint32_t code, Rows& rows, bool centreNarrow = false) const {
        FT_UInt index = FT_Get_Char_Index(face_, code);
        if (index == 0) return false;
        if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return false;
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows > 0) return false;
        rows.fill(0);
        const int top = ascent_ - slot->bitmap_top;
        const int left = slot->bitmap_left + (centreNarrow && (slot->advance.x >> 6) <= kCell / 2 ? kCell / 4 : 0);
        for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
            const int row = top + y;
            if (row < 0 || row >= kCell) continue;
            const unsigned char* line = bitmap.buffer + y * bitmap.pitch;
            for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                const int column = left + x;
                if (column < 0 || column >= kCell) continue;
                if (line[x / 8] & (0x80 >> (x % 8))) rows[row] |= static_cast<uint16_t>(0x8000 >> column);
            }
        }
        return true;
    }

private:
    FT_Face face_ = nullptr;
    int ascent_ = 0;
};

}  // namespace

// The drawing routines lay root overlines on row 2 of a cell (and, for the 2x3 big root, on rows
// 3 to 5 of the sign). The font's root sign has its top bar on row 0, so its overline would stand
// off from it. Put the bar on rows 2 and 3 and fit the rest of the sign below, dropping three rows
// of its long stroke, so both the small and the big root join their overlines.
void FitRootSignToOverline(Rows& rows) {
    Rows fitted{};
    fitted[2] = fitted[3] = rows[0];
    int to = 4;
    for (int from = 1; from < kCell; ++from) {
        if (from == 2 || from == 4 || from == 6) continue;
        fitted[to++] = rows[from];
    }
    rows = fitted;
}

// A decimal point is drawn 4 pixels into the cell of the digit before it (the text routine
// narrows it to a 4-pixel step). The font's dot sits at the left of its cell, so it would touch
// that digit and "2.5" would read "25"; move it right into the middle of the gap.
void CentreDecimalPoint(Rows& rows) {
    for (auto& row : rows) row = static_cast<uint16_t>(row >> 2);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_glyphs <out.cpp>\n");
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return 1;
    int status = 0;
    {
        Font single(lib, kSingleByteFont, true);
        Font kanji(lib, kDoubleByteFont, true);
        Font fallback(lib, kFallbackFont, false);
        if (!single.ok() || !kanji.ok() || !fallback.ok()) return 1;

        std::map<uint16_t, Rows> glyphs;  // ordered by code, as the run-time binary search needs
        int fromFallback = 0;

        // Single-byte: printable ASCII and half-width katakana. The font is JIS X 0201 encoded,
        // which matches CP932 for these bytes.
        for (int code = 0x20; code <= 0xDF; ++code) {
            if (code >= 0x7F && code <= 0xA0) continue;
            Rows rows;
            if (single.Render(code, rows)) glyphs[static_cast<uint16_t>(code)] = rows;
        }

        iconv_t cd = iconv_open("UTF-32LE", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "bake_glyphs: iconv has no CP932\n");
            return 1;
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsLead(lead)) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsTrail(trail)) continue;
                const uint32_t unicode = Cp932ToUnicode(cd, lead, trail);
                if (unicode == 0 || (unicode >= 0xE000 && unicode <= 0xF8FF)) continue;  // unassigned, user area
                const uint16_t code = static_cast<uint16_t>(lead * 256 + trail);
                Rows rows;
                const int jis = ShiftJisToJis(lead, trail);
                if (jis != 0 && kanji.Render(jis, rows)) {
                    glyphs[code] = rows;
                } else if (fallback.Render(unicode, rows, true)) {
                    glyphs[code] = rows;
                    ++fromFallback;
                }
            }
        }
        iconv_close(cd);
        if (auto root = glyphs.find(0x81E3); root != glyphs.end()) FitRootSignToOverline(root->second);  // "√"
        if (auto point = glyphs.find(0x8144); point != glyphs.end()) CentreDecimalPoint(point->second);  // "．"

        FILE* out = std::fopen(argv[1], "w");
        if (!out) {
            std::fprintf(stderr, "bake_glyphs: cannot write %s\n", argv[1]);
            return 1;
        }
        std::fprintf(out, "// Generated by bake_glyphs from the installed 16-dot fonts. Do not edit.\n");
        std::fprintf(out, "#include <cstddef>\n#include <cstdint>\n\nnamespace platform::baked {\n\n");
        std::fprintf(out, "extern const std::size_t kGlyphCount = %zu;\n\n", glyphs.size());
        std::fprintf(out, "extern const uint16_t kGlyphCodes[] = {");
        int i = 0;
        for (const auto& [code, rows] : glyphs)
            std::fprintf(out, "%s0x%04X,", (i++ % 12 == 0) ? "\n    " : " ", code);
        std::fprintf(out, "\n};\n\nextern const uint16_t kGlyphRows[][16] = {\n");
        for (const auto& [code, rows] : glyphs) {
            std::fprintf(out, "    {");
            for (int r = 0; r < kCell; ++r) std::fprintf(out, "0x%04X%s", rows[r], r + 1 < kCell ? "," : "");
            std::fprintf(out, "},\n");
        }
        std::fprintf(out, "};\n\n}  // namespace platform::baked\n");
        if (std::fclose(out) != 0) status = 1;
        std::fprintf(stderr, "bake_glyphs: %zu glyphs, %d from the fallback font\n", glyphs.size(), fromFallback);
    }
    FT_Done_FreeType(lib);
    return status;
}
