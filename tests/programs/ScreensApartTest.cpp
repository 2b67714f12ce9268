// The screens that end each program's last problem, and Dorvik's problem 13 with the hint of its
// second stage, as the after-problem menu finds them: answered right at once, and wrong three
// times, the last time with the deepest answer the line takes (a stacked fraction of big roots),
// over every seed the clock can give and the largest and smallest draws. Every text stands
// apart: two texts of different drawing calls that share a pixel row have at least one free cell
// between them, and the menu has its row to itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/Programs.h"
#include "tests/programs/ProgramChecks.h"

namespace {

using namespace platform;

constexpr float kCell = 16;
const char* const kLastProblemMenu = "☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３";
const char* const kAgainOrNextMenu = "☆もう１度練習する…１    ☆次に進む…２";
constexpr float kWorkAreaTop = 54;  // the header band above numbers the progress cells edge to edge

// Pixels, ends included.
struct Rect {
    float left, top, right, bottom;
    bool SharesRowsWith(const Rect& o) const { return top <= o.bottom && o.top <= bottom; }
    bool Contains(const Rect& o) const {
        return left <= o.left && o.right <= right && top <= o.top && o.bottom <= bottom;
    }
    float GapTo(const Rect& o) const { return std::max(left, o.left) - std::min(right, o.right) - 1; }
};

// Something on the screen: a glyph or a text drawn whole, a line, a circle or a box.
struct Shown {
    Rect rect;
    int text = -1;   // the drawing call a glyph belongs to; -1 for lines, circles and boxes
    int box = -1;    // a box's number, counted as drawn
    int frame = -1;  // the number of the innermost box around it, -1 for none
    const DrawCall* call = nullptr;
};

std::string Describe(const Shown& s) {
    return (s.text >= 0 ? ToUtf8(s.call->text) : std::string("a drawing")) + " at (" +
           std::to_string(int(s.rect.left)) + ", " + std::to_string(int(s.rect.top)) + ")";
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos || text == J("　");
}

// What one run left on the screen, each glyph with the drawing call it came from: one formula
// (with those drawn on from where it left the pen, as a sign before a stacked fraction), one text
// drawn whole, or the answer line (its label, the typed answer and the texts between its fields,
// which the editor draws piece by piece).
class Screen {
public:
    explicit Screen(Drill& drill) : drill_(drill) {
        drill_.canvas.drawPixels = false;
        drill_.canvas.record = &calls_;
        drill_.onDrawFormula = [this] { starts_.push_back({calls_.size(), drill_.X, drill_.Y}); };
    }

    // Every pair of texts too close, and everything that shares the menu's rows.
    std::vector<std::string> Faults() const {
        const std::vector<Shown> shown = Visible();
        std::vector<std::string> faults;
        std::vector<const Shown*> texts;
        for (const Shown& s : shown)
            if (s.text >= 0 && s.rect.top >= kWorkAreaTop) texts.push_back(&s);
        std::sort(texts.begin(), texts.end(), [](const Shown* a, const Shown* b) { return a->rect.top < b->rect.top; });
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size() && texts[j]->rect.top <= texts[i]->rect.bottom; ++j) {
                const Shown& a = *texts[i];
                const Shown& b = *texts[j];
                // A box's text is kept apart from the texts outside by the box.
                if (a.text != b.text && a.frame == b.frame && a.rect.GapTo(b.rect) < kCell)
                    faults.push_back(Describe(a) + " and " + Describe(b) + " have no free cell between them");
            }

        const Shown* menu = nullptr;
        for (const Shown& s : shown)
            if (s.text >= 0 && (s.call->text == J(kLastProblemMenu) || s.call->text == J(kAgainOrNextMenu))) menu = &s;
        if (!menu) return {"no after-problem menu"};
        const Rect band{0, menu->rect.top - 1, kCanvasWidth, menu->rect.bottom + 1};
        for (const Shown& s : shown)
            if (&s != menu && s.rect.SharesRowsWith(band)) faults.push_back(Describe(s) + " lies on the menu's row");
        return faults;
    }

private:
    struct FormulaStart {
        size_t at;
        float x, y;  // the pen
    };

    // Replays the drawing calls: an erase (a colour-0 filled box or dot) takes away what lies
    // wholly inside it.
    std::vector<Shown> Visible() const {
        std::vector<Shown> shown, boxes;
        constexpr int kAnswerLine = 0;
        int current = kAnswerLine, next = kAnswerLine + 1, boxCount = 0;
        size_t start = 0;
        for (size_t i = 0; i < calls_.size(); ++i) {
            for (; start < starts_.size() && starts_[start].at == i; ++start) {
                const FormulaStart& f = starts_[start];
                current = f.y == drill_.KAIY ? kAnswerLine : next++;
                // A formula that begins in the cell after a glyph on its row goes on with that text.
                for (const Shown& g : shown)
                    if (g.text >= 0 && g.rect.left + kCell == f.x && (g.rect.top == f.y || g.rect.top == f.y - 4))
                        current = g.text;
            }
            const DrawCall& c = calls_[i];
            Shown s;
            s.call = &c;
            switch (c.kind) {
            case DrawCall::Symbol: {
                if (Blank(c.text)) continue;
                const float sx = std::max(c.x2, 1.0f), sy = std::max(c.y2, 1.0f);
                s.rect = {c.x1, c.y1, c.x1 + 8 * sx * static_cast<float>(c.text.size()) - 1, c.y1 + kCell * sy - 1};
                // The formula engine draws one character at a time; a longer text is drawn whole.
                s.text = KLEN(c.text) > 1 ? next++ : current;
                break;
            }
            case DrawCall::Line:
                s.rect = {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2)};
                if (c.shape != Shape::Line) s.box = boxCount++;
                break;
            case DrawCall::Circle:
                s.rect = {c.x1 - c.x2, c.y1 - c.x2 * c.y2, c.x1 + c.x2, c.y1 + c.x2 * c.y2};
                break;
            case DrawCall::Cls:
                shown.clear();
                boxes.clear();
                continue;
            default:
                continue;  // the corners of term boxes, the text layer
            }
            if (c.colour == 0) {
                if (s.box >= 0 || c.filled) {
                    const auto inside = [&](const Shown& o) { return s.rect.Contains(o.rect); };
                    std::erase_if(shown, inside);
                    std::erase_if(boxes, inside);
                }
                continue;
            }
            const Shown* frame = nullptr;
            for (const Shown& b : boxes)
                if (b.rect.Contains(s.rect) && (!frame || frame->rect.Contains(b.rect))) frame = &b;
            if (frame) s.frame = frame->box;
            shown.push_back(s);
            if (s.box >= 0) boxes.push_back(s);
        }
        return shown;
    }

    Drill& drill_;
    std::vector<DrawCall> calls_;
    std::vector<FormulaStart> starts_;
};

struct EndScreen {
    const char* program;
    int problem;
};

const EndScreen kScreens[] = {
    {"ambrel", 16}, {"bostrain", 19}, {"cavellun", 14}, {"dorvik", 15}, {"evrasse", 17}, {"fennowy", 16},
    {"dorvik", 13},  // its hint ends where the diagram's label begins
};

// Wrong three times; the last answer is a stacked fraction of big roots, the deepest the line holds.
const char* const kWrongThrice = "99{Enter}{Space}99{Enter}{Space}-#{F1}#99{Enter}#99{Enter}{Enter}";

// The faults of one screen, or why it is not the screen meant.
std::vector<std::string> FaultsOf(const EndScreen& e, int seed, const std::vector<float>& draws, bool right) {
    HeadlessHost host("1" + std::to_string(e.problem) + "{Enter}");
    auto drill = MakeProgram(e.program, host);
    Screen screen(*drill);
    const std::string clock = ClockForSeed(seed);
    drill->TimeOfDay = [clock] { return clock; };
    drill->random.Inject(draws);
    std::vector<float> verdicts;
    drill->onAnswerDriver = [&] { host.SetScript(right ? program_test::Answer(drill->SKAI_s).Keys() : kWrongThrice); };
    drill->onVerdict = [&] { verdicts.push_back(drill->FF); };
    drill->Run();
    const std::vector<float> meant = right ? std::vector<float>{2} : std::vector<float>{1, 1, 1};
    const auto menu = e.problem == drill->SAIGO ? Drill::Place::LastProblemMenu : Drill::Place::AgainOrNextMenu;
    if (verdicts != meant || drill->place.where != menu) return {"the run did not end at the menu as meant"};
    return screen.Faults();
}

// The random numbers of a screen: the seed the clock gives, then injected draws, if any.
struct Draws {
    int seed;
    std::vector<float> us;
    std::string name;
};

std::vector<Draws> EveryDraw() {
    std::vector<Draws> draws;
    for (int seed = 0; seed <= 141; ++seed) draws.push_back({seed, {}, "seed " + std::to_string(seed)});
    draws.push_back({0, std::vector<float>(64, 1), "the largest draws"});
    draws.push_back({0, std::vector<float>(64, 0), "the smallest draws"});
    return draws;
}

TEST(ScreensApartTest, EveryTextApartAndTheMenuOnARowOfItsOwn) {
    const std::vector<Draws> draws = EveryDraw();
    for (const EndScreen& e : kScreens)
        for (bool right : {true, false})
            for (const Draws& d : draws) {
                const std::vector<std::string> faults = FaultsOf(e, d.seed, d.us, right);
                ASSERT_TRUE(faults.empty()) << e.program << " problem " << e.problem
                                            << (right ? " answered right, " : " answered wrong, ") << d.name << ": "
                                            << faults.size() << " faults, the first: " << faults.front();
            }
}

}  // namespace
