// Points on the coordinate grid: placed by the learner with the arrow keys and Enter, read
// back from their texts, walked over, or plotted at given grid coordinates.
#include "shell/Drill.h"

using namespace platform;

using Keys = Drill::KeyCodeTable;

void Drill::EnterGridPoints() {
    // The count is held to the ten places of G() and KKAI_s(), and an entry that does not start
    // at a point still to place starts afresh: so P1 always meets the count and the entry ends.
    float count = INT(KOSUU);
    if (!(count >= 1)) count = 1;
    if (count > 10) count = 10;
    if (!(P1 >= 0 && P1 < count && INT(P1) == P1)) P1 = 0;

    // Placed point k: its dot, and its label up and to the left when labels are on.
    auto drawPlaced = [this](int k) {
        Dot(G[k][1], G[k][2], 4, 15);
        DrawAt(15, G[k][1] - 16, G[k][2] - 16 - 4, HYOUJI == 1 ? T_s[10 + k] : "");
    };
    for (;;) {
        do {
            I_s = INKEY();
        } while (I_s.empty());
        Dot(GX, GY, 4, 0);
        DrawCoordinateGrid();
        MoveGridCursor();
        if (P1 > 0) {
            for (II = 1; II <= P1; II = II + 1) drawPlaced(static_cast<int>(II));
        }
        Dot(GX, GY, 4, 15);
        if (I_s == CHR(Keys::kEnter)) {
            P1 = P1 + 1;
            const int k = static_cast<int>(P1);
            G[k][1] = GX;
            G[k][2] = GY;
            drawPlaced(k);
            P1_s = PlainNumberText((GX - GX0) / 16);
            P2_s = PlainNumberText((GY0 - GY) / 16);
            KKAI_s[k] = "(" + P1_s + "," + P2_s + ")";
            DrawAt(15, 112, 180 + 36 * P1, HYOUJI == 1 ? T_s[10 + k] + KKAI_s[k] : "");
        }
        if (P1 == count) {
            HYOUJI = 0;
            P1 = 0;
            for (II = 1; II <= count; II = II + 1) {
                G[static_cast<int>(II)][1] = 0;
                G[static_cast<int>(II)][2] = 0;
            }
            return;
        }
    }
}

void Drill::ParsePointText() {
    LEM = KLEN(AA_s);
    if (LEM == 0) return;
    // The first and the last character go unchecked: they are the brackets of a point text.
    AA_s = KRIGHT(AA_s, LEM - 1);
    AA_s = LEFT(AA_s, LEM - 2);
    TA1 = INSTR(1, AA_s, ",");
    // Without a comma there is no x part at all.
    P1 = TA1 == 0 ? 0 : VAL(LEFT(AA_s, TA1 - 1));
    P2 = VAL(MID(AA_s, TA1 + 1));
}

void Drill::WalkGridCursor() {
    do {
        do {
            I_s = INKEY();
        } while (I_s.empty());
        DrawCoordinateGrid();
        Dot(GX, GY, 4, 5);
        MoveGridCursor();
        if (I_s == CHR(Keys::kBackspace)) Dot(GX, GY, 4, 13);
    } while (I_s != CHR(Keys::kEnter));
}

void Drill::PlotGridPoint() {
    DrawCoordinateGrid();
    GX = GX0 + XG * 16;
    GY = GY0 - YG * 16;
    Dot(GX, GY, 4, CCC2);
    DrawAt(15, GX - 16, GY - 16 - 4, AAA_s);
}

// The arrows move one grid unit; the cursor then stays on the grid the last DrawCoordinateGrid set.
void Drill::MoveGridCursor() {
    if (I_s == CHR(Keys::kRight)) GX = GX + 16;
    if (I_s == CHR(Keys::kLeft)) GX = GX - 16;
    if (I_s == CHR(Keys::kUp)) GY = GY - 16;
    if (I_s == CHR(Keys::kDown)) GY = GY + 16;
    if (GX > GX2) GX = GX2;
    if (GX < GX1) GX = GX1;
    if (GY > GY2) GY = GY2;
    if (GY < GY1) GY = GY1;
}
