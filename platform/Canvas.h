#pragma once
// The drawing surface: 1280x680 palette indices with a text layer of 8x16 cells on top.
// Coordinates are floats rounded to the nearest pixel; everything is clipped at the edges.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct Glyph;

constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 680;
constexpr int kTextColumns = kCanvasWidth / 8;
constexpr int kTextRows = kCanvasHeight / 16;  // whole rows; the last 8 pixels have none

constexpr int kSolid = -1;   // line style
constexpr int kDotted = 2;   // line style
constexpr int kNoFill = -1;  // fill colour: the whole shape in the outline colour

enum class Shape { Line, Box, FilledBox };

// One recorded drawing call, for tests and the runner's dump.
struct DrawCall {
    enum Kind { Line, Circle, Connect, Symbol, Cls, Print } kind;
    // Line: the two end points. Circle: x1, y1 centre; x2 radius; y2 aspect. Connect: x1, y1
    // start; x2, y2 the last point. Symbol: x1, y1 top left; x2, y2 the scale. Print: x1, y1
    // the column and row printed at.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
    int fill = kNoFill;
    Shape shape = Shape::Line;
    int style = kSolid;        // Line
    float start = 0, end = 0;  // Circle: the arc's start and end
    bool filled = false;       // Circle: filled; Connect: painted
    std::string text{};        // Symbol and Print: the CP932 text
};

class Canvas {
public:
    Canvas();

    // Clears the pixels and the text layer.
    void Cls();
    // Text-layer colour (the runtime's COLOR).
    void Color(int colour) { textColour_ = colour; }

    // Line, box or filled box from (x1, y1) to (x2, y2). A filled box with a fill colour is
    // bordered in colour and filled inside with fill. Sets the last point to (x2, y2).
    void Line(float x1, float y1, float x2, float y2, int colour, Shape shape = Shape::Line,
              int style = kSolid, int fill = kNoFill);
    // A line from the last point.
    void LineFromLast(float x2, float y2, int colour, int style = kSolid);
    void Point(float x, float y);  // sets the last point

    // Circle of radius r (vertical radius r*aspect). start and end are fractions of a turn
    // counted clockwise from the right of the centre; both 0 is the whole circle, otherwise the
    // arc from start to end (a sector when filled). filled: in colour, or inside a colour outline
    // in fill when fill is not kNoFill.
    void Circle(float x, float y, float r, int colour, float aspect = 1, float start = 0, float end = 0,
                bool filled = false, int fill = kNoFill);

    // A chain of lines from (x0, y0) through relative steps; paint closes it back to the start
    // and fills the inside with fill.
    void Connect(float x0, float y0, const std::vector<std::pair<float, float>>& steps, int colour,
                 bool paint = false, int fill = kNoFill);

    // A CP932 text with its top-left corner at (x, y), glyph pixels only. Scales 1 (0 alike),
    // 2x2 and 2x3. A character without a glyph draws a placeholder box.
    void Symbol(float x, float y, float sx, float sy, int colour, const std::string& text);

    // Text layer.
    void Locate(int column, int row);
    void Print(const std::string& text);
    void PrintUsing(const std::string& format, float value);  // "##": right-aligned in 2 places

    // Reading back: the composited colour at a pixel (text layer over canvas).
    int At(int x, int y) const;
    // The composited frame, row by row.
    void Composite(std::vector<uint8_t>& out) const;
    // The same for rows first to last only (0 <= first, last < kCanvasHeight; none when first >
    // last): row first at out[0], the rest after it.
    void CompositeRows(uint8_t* out, int first, int last) const;
    // Composites rows first to last over frame (a frame of the canvas's size, as last shown),
    // writing only the rows that differ. Returns the first and last row written, first > last
    // when none was.
    std::pair<int, int> CompositeChangedRows(std::vector<uint8_t>& frame, int first, int last) const;

    // Set whenever anything drawn may have changed the picture; the host clears it on present.
    bool dirty = true;
    // The rows drawn on since dirty was last cleared (all of them at first).
    int DirtyTop() const { return dirtyTop_; }
    int DirtyBottom() const { return dirtyBottom_; }
    // When not null, every drawing call is appended here.
    std::vector<DrawCall>* record = nullptr;
    // False for a run whose pictures nobody looks at: drawing calls are recorded and the text
    // layer kept, but no pixel is drawn.
    bool drawPixels = true;

private:
    void Plot(int x, int y, int colour);
    void Fill(int x1, int y1, int x2, int y2, int colour);
    void DrawGlyph(int x, int y, int sx, int sy, int colour, const Glyph& glyph);
    void Inked(int y, int left, int right);  // pixels left to right of row y may now be other than black
    void DrawLine(int x1, int y1, int x2, int y2, int colour, int style);
    void PutText(const std::string& text);
    void PutCell(int column, uint8_t byte, uint8_t trail);
    void EndLine();
    void Record(DrawCall call) const;
    void Touch(int top, int bottom);  // rows top to bottom may have changed; none when top > bottom
    std::vector<uint8_t> pixels_;
    // Per row, the columns that may hold a colour other than black; black everywhere else.
    struct InkSpan {
        int left = kCanvasWidth, right = -1;
    };
    std::vector<InkSpan> ink_;
    struct Cell {
        uint8_t byte = ' ';
        uint8_t trail = 0;  // second byte of a double-byte character, else 0; kRightHalf with
                            // byte 0 marks the right half of the character in the cell before
        uint8_t colour = 7;
    };
    static constexpr uint8_t kRightHalf = 0xFF;
    std::vector<Cell> cells_;
    int column_ = 0, row_ = 0, textColour_ = 7;
    float lastX_ = 0, lastY_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = kCanvasHeight - 1;
};

}  // namespace platform
