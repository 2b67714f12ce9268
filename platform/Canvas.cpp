#include "platform/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "platform/Glyphs.h"
#include "platform/Text.h"

namespace platform {

namespace {

// Coordinates further out than this are as good as infinitely far; clamping keeps every loop short.
constexpr int kFar = 1 << 15;

int Pixel(double v) {
    if (std::isnan(v)) return -kFar;
    return static_cast<int>(std::clamp(std::floor(v + 0.5), double(-kFar), double(kFar)));
}

int Ink(int colour) { return colour & 15; }

int Scale(float s) { return std::clamp(Pixel(s), 1, 8); }  // 0 draws like 1

// Drawn for a character the fonts lack: an outlined box filling the cell.
constexpr uint16_t kBoxWide[16] = {0, 0x7FFE, 0x4002, 0x4002, 0x4002, 0x4002, 0x4002, 0x4002,
                                   0x4002, 0x4002, 0x4002, 0x4002, 0x4002, 0x4002, 0x7FFE, 0};
constexpr uint16_t kBoxNarrow[16] = {0, 0x7E00, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200,
                                     0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x7E00, 0};

Glyph GlyphOrBox(uint16_t code) {
    const Glyph glyph = FindGlyph(code);
    if (glyph.width != 0) return glyph;
    return code < 0x100 ? Glyph{8, kBoxNarrow} : Glyph{16, kBoxWide};
}

// True when text[i] and text[i + 1] form one double-byte character.
bool IsPair(const std::string& text, size_t i) {
    if (i + 1 >= text.size() || !IsLeadByte(static_cast<unsigned char>(text[i]))) return false;
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    return trail >= 0x40 && trail <= 0xFC;
}

// The glyph of the character starting at text[i]; moves i past it.
Glyph NextGlyph(const std::string& text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (IsPair(text, i)) {
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        i += 2;
        return GlyphOrBox(static_cast<uint16_t>(lead << 8 | trail));
    }
    i += 1;
    return GlyphOrBox(lead);
}

// Position on a circle as a fraction of a turn, clockwise on the screen from the right.
double Turn(double v) { return v - std::floor(v); }

}  // namespace

Canvas::Canvas() : pixels_(kCanvasWidth * kCanvasHeight, 0), ink_(kCanvasHeight), cells_(kTextColumns * kTextRows) {}

void Canvas::Record(DrawCall call) const {
    if (record) record->push_back(std::move(call));
}

void Canvas::Touch(int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, kCanvasHeight - 1);
    if (!dirty) {
        dirty = true;
        dirtyTop_ = kCanvasHeight;
        dirtyBottom_ = -1;
    }
    if (top > bottom) return;
    dirtyTop_ = std::min(dirtyTop_, top);
    dirtyBottom_ = std::max(dirtyBottom_, bottom);
}

void Canvas::Plot(int x, int y, int colour) {
    if (x < 0 || x >= kCanvasWidth || y < 0 || y >= kCanvasHeight) return;
    pixels_[y * kCanvasWidth + x] = static_cast<uint8_t>(colour);
    if (colour != 0) Inked(y, x, x);
}

void Canvas::Inked(int y, int left, int right) {
    InkSpan& span = ink_[y];
    span.left = std::min(span.left, left);
    span.right = std::max(span.right, right);
}

// Fills the rectangle between two corners (inclusive, either order). Black goes only where a row
// can hold ink: clearing the work area for every problem is most of what a drill draws.
void Canvas::Fill(int x1, int y1, int x2, int y2, int colour) {
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kCanvasWidth - 1);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kCanvasHeight - 1);
    if (left > right || top > bottom) return;
    if (colour != 0) {
        for (int y = top; y <= bottom; ++y) {
            std::memset(&pixels_[y * kCanvasWidth + left], colour, size_t(right - left + 1));
            Inked(y, left, right);
        }
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        InkSpan& span = ink_[y];
        const int from = std::max(left, span.left), to = std::min(right, span.right);
        if (from > to) continue;
        std::memset(&pixels_[y * kCanvasWidth + from], 0, size_t(to - from + 1));
        if (left <= span.left && right >= span.right)
            span = InkSpan{};
        else if (left <= span.left)
            span.left = right + 1;
        else if (right >= span.right)
            span.right = left - 1;
    }
}

// The set pixels of a glyph, each as an sx-by-sy block; the rest of the cell stays as it was.
void Canvas::DrawGlyph(int x, int y, int sx, int sy, int colour, const Glyph& glyph) {
    if (x < 0 || y < 0 || x + glyph.width * sx > kCanvasWidth || y + 16 * sy > kCanvasHeight) {
        for (int row = 0; row < 16; ++row) {
            const uint16_t bits = glyph.rows[row];
            for (int column = 0; bits != 0 && column < glyph.width; ++column)
                if (bits & (0x8000 >> column))
                    Fill(x + column * sx, y + row * sy, x + (column + 1) * sx - 1, y + (row + 1) * sy - 1, colour);
        }
        return;
    }
    // Wholly on the canvas, as nearly every glyph is: no clipping per pixel.
    const auto ink = static_cast<uint8_t>(colour);
    for (int row = 0; row < 16; ++row) {
        const unsigned bits = glyph.rows[row] & (0xFFFFu << (16 - glyph.width));
        for (int i = 0; bits != 0 && i < sy; ++i) {
            const int line = y + row * sy + i;
            uint8_t* pixels = &pixels_[line * kCanvasWidth + x];
            // The set bits, rightmost first; the common scale 1 without a fill call per pixel.
            if (sx == 1)
                for (unsigned rest = bits; rest != 0; rest &= rest - 1) pixels[15 - std::countr_zero(rest)] = ink;
            else
                for (unsigned rest = bits; rest != 0; rest &= rest - 1)
                    std::fill_n(pixels + (15 - std::countr_zero(rest)) * sx, sx, ink);
            if (colour != 0) Inked(line, x, x + glyph.width * sx - 1);
        }
    }
}

void Canvas::Cls() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    std::fill(ink_.begin(), ink_.end(), InkSpan{});
    std::fill(cells_.begin(), cells_.end(), Cell{});
    column_ = row_ = 0;
    Touch(0, kCanvasHeight - 1);
    Record({.kind = DrawCall::Cls});
}

// Bresenham from the first end point; the dotted style draws two pixels of every four.
void Canvas::DrawLine(int x1, int y1, int x2, int y2, int colour, int style) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int i = 0;; ++i) {
        if (style != kDotted || i % 4 < 2) Plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void Canvas::Line(float x1, float y1, float x2, float y2, int colour, Shape shape, int style, int fill) {
    Record({.kind = DrawCall::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .fill = fill,
            .shape = shape, .style = style});
    lastX_ = x2;
    lastY_ = y2;
    const int left = Pixel(x1), top = Pixel(y1), right = Pixel(x2), bottom = Pixel(y2);
    Touch(std::min(top, bottom), std::max(top, bottom));
    if (!drawPixels) return;
    colour = Ink(colour);
    switch (shape) {
        case Shape::Line:
            DrawLine(left, top, right, bottom, colour, style);
            return;
        case Shape::FilledBox:
            Fill(left, top, right, bottom, fill == kNoFill ? colour : Ink(fill));
            if (fill == kNoFill) return;
            style = kSolid;  // the border of a filled box
            [[fallthrough]];
        case Shape::Box:
            DrawLine(left, top, right, top, colour, style);
            DrawLine(right, top, right, bottom, colour, style);
            DrawLine(right, bottom, left, bottom, colour, style);
            DrawLine(left, bottom, left, top, colour, style);
            return;
    }
}

void Canvas::LineFromLast(float x2, float y2, int colour, int style) {
    Record({.kind = DrawCall::Line, .x1 = lastX_, .y1 = lastY_, .x2 = x2, .y2 = y2, .colour = colour, .style = style});
    Touch(std::min(Pixel(lastY_), Pixel(y2)), std::max(Pixel(lastY_), Pixel(y2)));
    if (drawPixels) DrawLine(Pixel(lastX_), Pixel(lastY_), Pixel(x2), Pixel(y2), Ink(colour), style);
    lastX_ = x2;
    lastY_ = y2;
}

void Canvas::Point(float x, float y) {
    lastX_ = x;
    lastY_ = y;
}

// A pixel belongs to the ellipse when its centre lies inside the radii widened by half a pixel,
// so a circle of radius r reaches exactly r pixels from its centre and radii up to 0.5 are one pixel.
// The outline is the shape's pixels that touch a pixel outside it.
void Canvas::Circle(float x, float y, float r, int colour, float aspect, float start, float end, bool filled, int fill) {
    Record({.kind = DrawCall::Circle, .x1 = x, .y1 = y, .x2 = r, .y2 = aspect, .colour = colour, .fill = fill,
            .start = start, .end = end, .filled = filled});
    Touch(0, -1);  // a call, even one that draws no pixel, marks the canvas drawn on
    if (!(r >= 0) || !std::isfinite(r) || !std::isfinite(aspect) || !std::isfinite(start) || !std::isfinite(end)) return;
    const int cx = Pixel(x), cy = Pixel(y);
    const double rx = double(r) + 0.5, ry = std::abs(double(r) * aspect) + 0.5;
    const double from = Turn(start), span = Turn(double(end) - double(start));
    const bool whole = Turn(start) == Turn(end);  // 0, 0 and every start equal to its end

    auto inEllipse = [&](int px, int py) {
        const double u = (px - cx) / rx, v = (py - cy) / ry;
        return u * u + v * v < 1.0;
    };
    auto inArc = [&](int px, int py) {
        if (whole || (px == cx && py == cy)) return true;
        const double t = Turn(std::atan2(double(py - cy), double(px - cx)) / (2 * std::numbers::pi));
        return Turn(t - from) <= span;
    };
    // An arc is the outline of the whole ellipse cut to the span; a sector is bounded by its radii too.
    auto inShape = [&](int px, int py) { return inEllipse(px, py) && (!filled || inArc(px, py)); };
    auto onOutline = [&](int px, int py) {
        return !inShape(px - 1, py) || !inShape(px + 1, py) || !inShape(px, py - 1) || !inShape(px, py + 1);
    };

    const int ink = Ink(colour), inside = fill == kNoFill ? ink : Ink(fill);
    const int left = std::max(Pixel(cx - rx), 0), right = std::min(Pixel(cx + rx), kCanvasWidth - 1);
    const int top = std::max(Pixel(cy - ry), 0), bottom = std::min(Pixel(cy + ry), kCanvasHeight - 1);
    Touch(top, bottom);
    if (!drawPixels) return;
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            if (!inShape(px, py)) continue;
            if (onOutline(px, py)) {
                if (inArc(px, py)) Plot(px, py, ink);
            } else if (filled) {
                Plot(px, py, inside);
            }
        }
    }
}

void Canvas::Connect(float x0, float y0, const std::vector<std::pair<float, float>>& steps, int colour, bool paint,
                     int fill) {
    std::vector<std::pair<int, int>> points{{Pixel(x0), Pixel(y0)}};
    float x = x0, y = y0;
    for (const auto& [dx, dy] : steps) {
        x += dx;
        y += dy;
        points.emplace_back(Pixel(x), Pixel(y));
    }
    Record({.kind = DrawCall::Connect, .x1 = x0, .y1 = y0, .x2 = x, .y2 = y, .colour = colour, .fill = fill,
            .filled = paint});
    for (const auto& p : points) Touch(p.second, p.second);
    lastX_ = x;
    lastY_ = y;
    if (!drawPixels) return;
    const int ink = Ink(colour);

    if (paint) {
        // Scanline fill over pixel centres; an edge counts for the rows from its upper end to
        // just above its lower end, so shared vertices are crossed once.
        int top = kCanvasHeight, bottom = -1;
        for (const auto& p : points) {
            top = std::min(top, p.second);
            bottom = std::max(bottom, p.second);
        }
        top = std::max(top, 0);
        bottom = std::min(bottom, kCanvasHeight - 1);
        const int inside = fill == kNoFill ? ink : Ink(fill);
        std::vector<double> crossings;
        for (int row = top; row <= bottom; ++row) {
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const auto [ax, ay] = points[i];
                const auto [bx, by] = points[(i + 1) % points.size()];
                if (ay == by || row < std::min(ay, by) || row >= std::max(ay, by)) continue;
                crossings.push_back(ax + double(row - ay) * (bx - ax) / (by - ay));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2)
                Fill(Pixel(std::ceil(crossings[k])), row, Pixel(std::floor(crossings[k + 1])), row, inside);
        }
    }
    for (size_t i = 0; i + 1 < points.size(); ++i)
        DrawLine(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, ink, kSolid);
    if (paint && points.size() > 2)
        DrawLine(points.back().first, points.back().second, points.front().first, points.front().second, ink, kSolid);
}

void Canvas::Symbol(float x, float y, float sx, float sy, int colour, const std::string& text) {
    Record({.kind = DrawCall::Symbol, .x1 = x, .y1 = y, .x2 = sx, .y2 = sy, .colour = colour, .text = text});
    const int scaleX = Scale(sx), scaleY = Scale(sy), top = Pixel(y);
    Touch(top, top + 16 * scaleY - 1);
    if (!drawPixels) return;
    int pen = Pixel(x);
    for (size_t i = 0; i < text.size() && pen < kCanvasWidth;) {
        const Glyph glyph = NextGlyph(text, i);
        DrawGlyph(pen, top, scaleX, scaleY, Ink(colour), glyph);
        pen += glyph.width * scaleX;
    }
}

void Canvas::Locate(int column, int row) {
    column_ = std::clamp(column, 0, kTextColumns - 1);
    row_ = std::clamp(row, 0, kTextRows - 1);
}

// One character at a column of the cursor's row: trail 0 for a single-byte character, else
// the second byte of a double-byte one, which takes this cell and the next. Writing over either
// half of a double-byte character already there blanks its other half.
void Canvas::PutCell(int column, uint8_t byte, uint8_t trail) {
    Cell* line = &cells_[row_ * kTextColumns];
    const int width = trail ? 2 : 1;
    for (int c = column; c < column + width; ++c) {
        if (line[c].trail == kRightHalf && c > 0)
            line[c - 1] = Cell{};
        else if (line[c].trail != 0 && c + 1 < kTextColumns)
            line[c + 1] = Cell{};
    }
    const auto ink = static_cast<uint8_t>(Ink(textColour_));
    line[column] = Cell{byte, trail, ink};
    if (trail) line[column + 1] = Cell{0, kRightHalf, ink};
}

// Characters from the cursor on, wrapping at the right edge; rows below the screen are dropped.
void Canvas::PutText(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool wide = IsPair(text, i);
        const int cells = wide ? 2 : 1;
        if (column_ + cells > kTextColumns) EndLine();
        if (row_ >= kTextRows) return;
        Touch(row_ * 16, row_ * 16 + 15);
        PutCell(column_, lead, wide ? static_cast<uint8_t>(text[i + 1]) : 0);
        column_ += cells;
        i += cells;
    }
}

void Canvas::EndLine() {
    column_ = 0;
    row_ = std::min(row_ + 1, kTextRows);
}

void Canvas::Print(const std::string& text) {
    Record({.kind = DrawCall::Print, .x1 = float(column_), .y1 = float(row_), .colour = textColour_, .text = text});
    PutText(text);
    EndLine();
}

// The number rounded to a whole number, right-aligned in as many places as the format has "#";
// a number too wide for them is printed in full.
void Canvas::PrintUsing(const std::string& format, float value) {
    const int places = static_cast<int>(std::count(format.begin(), format.end(), '#'));
    const double whole = std::isnan(value) ? 0.0 : std::clamp(std::round(double(value)), -1e15, 1e15);
    std::string digits = std::to_string(static_cast<long long>(whole));
    if (static_cast<int>(digits.size()) < places) digits.insert(0, places - digits.size(), ' ');
    Record({.kind = DrawCall::Print, .x1 = float(column_), .y1 = float(row_), .colour = textColour_, .text = digits});
    PutText(digits);
    EndLine();
}

int Canvas::At(int x, int y) const {
    if (x < 0 || x >= kCanvasWidth || y < 0 || y >= kCanvasHeight) return 0;
    if (y >= kTextRows * 16) return pixels_[y * kCanvasWidth + x];
    int column = x / 8;
    const Cell* line = &cells_[(y / 16) * kTextColumns];
    if (line[column].trail == kRightHalf && column > 0) --column;
    const Cell& cell = line[column];
    if (cell.byte != ' ' && cell.trail != kRightHalf) {
        const Glyph glyph = GlyphOrBox(cell.trail ? static_cast<uint16_t>(cell.byte << 8 | cell.trail) : cell.byte);
        const int gx = x - column * 8;
        if (gx < glyph.width && (glyph.rows[y % 16] & (0x8000 >> gx))) return cell.colour;
    }
    return pixels_[y * kCanvasWidth + x];
}

void Canvas::Composite(std::vector<uint8_t>& out) const {
    out.resize(pixels_.size());
    CompositeRows(out.data(), 0, kCanvasHeight - 1);
}

std::pair<int, int> Canvas::CompositeChangedRows(std::vector<uint8_t>& frame, int first, int last) const {
    // A text row's band at a time, so that each text cell is looked up once per band.
    std::array<uint8_t, 16 * kCanvasWidth> band;
    int changedFirst = kCanvasHeight, changedLast = -1;
    for (int top = first; top <= last;) {
        const int bottom = std::min(last, top / 16 * 16 + 15);
        CompositeRows(band.data(), top, bottom);
        for (int y = top; y <= bottom; ++y) {
            const uint8_t* row = band.data() + (y - top) * kCanvasWidth;
            uint8_t* old = frame.data() + y * kCanvasWidth;
            if (std::equal(row, row + kCanvasWidth, old)) continue;
            std::copy(row, row + kCanvasWidth, old);
            changedFirst = std::min(changedFirst, y);
            changedLast = y;
        }
        top = bottom + 1;
    }
    return {changedFirst, changedLast};
}

void Canvas::CompositeRows(uint8_t* out, int first, int last) const {
    if (first > last) return;
    std::copy(pixels_.begin() + first * kCanvasWidth, pixels_.begin() + (last + 1) * kCanvasWidth, out);
    for (int row = first / 16; row <= std::min(last / 16, kTextRows - 1); ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
            const Cell& cell = cells_[row * kTextColumns + column];
            if (cell.byte == ' ' || cell.trail == kRightHalf) continue;  // blank cells are transparent
            const Glyph glyph = GlyphOrBox(cell.trail ? static_cast<uint16_t>(cell.byte << 8 | cell.trail) : cell.byte);
            for (int y = std::max(first, row * 16); y <= std::min(last, row * 16 + 15); ++y) {
                const uint16_t bits = glyph.rows[y - row * 16];
                for (int gx = 0; bits != 0 && gx < glyph.width && column * 8 + gx < kCanvasWidth; ++gx)
                    if (bits & (0x8000 >> gx)) out[(y - first) * kCanvasWidth + column * 8 + gx] = cell.colour;
            }
        }
    }
}

}  // namespace platform
