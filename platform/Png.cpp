#include "platform/Png.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/Palette.h"

namespace platform {

namespace {

// libpng reports a failure by a longjmp back to the setjmp, so the setjmp has a frame of its own
// in which no local changes after it.
bool WriteRgbRows(png_structp png, png_infop info, FILE* file, const std::vector<uint8_t>& rgb) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, kCanvasWidth, kCanvasHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kCanvasHeight; ++y) png_write_row(png, &rgb[size_t(y) * kCanvasWidth * 3]);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool SavePng(const Canvas& canvas, const std::string& path) {
    std::vector<uint8_t> indices;
    canvas.Composite(indices);
    std::vector<uint8_t> rgb(indices.size() * 3);
    for (size_t i = 0; i < indices.size(); ++i) {
        const Rgb& c = kPalette[indices[i] & 15];
        rgb[3 * i] = c.r;
        rgb[3 * i + 1] = c.g;
        rgb[3 * i + 2] = c.b;
    }

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = png && info && WriteRgbRows(png, info, file, rgb);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

}  // namespace platform
