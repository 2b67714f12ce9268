#pragma once
// The drill state: every variable that the routines of the drill library and the problem
// sections hand each other, under its own name, and the routines that work on them.
//
// Names: NAME$ is NAME_s; an array whose name a scalar also uses gets _a (X_a beside the pen X,
// F_sa beside F_s). Every number is a float, every text CP932 bytes. Arrays are sized by their
// highest index + 1. At start every number is 0 and every text empty.
#include <array>
#include <string>

#include "platform/Runtime.h"

using platform::Shape;

template <size_t N>
using Numbers = std::array<float, N>;
template <size_t N>
using Texts = std::array<std::string, N>;

class Drill : public platform::Runtime {
public:
    explicit Drill(platform::Host& host) : platform::Runtime(host) {}
    ~Drill() override = default;

    // ---- Program and run control -------------------------------------------------------------
    float SAIGO = 0;     // number of problems, also the highest problem number
    std::string TITLE_s; // the program's title
    float IM = 0;        // current problem, 1 to SAIGO
    float KAI = 0;       // current attempt, 1 to 3
    float FF = 0;        // after an answer 2 right, 1 wrong; while typing the editor's mode
    float FMAESU = 0;    // first operand of the previous problem shown (repeat guard)
    float JALKAI = 0;    // practice runs started since the program began
    float JALNA = 0;     // cells of the progress bar
    float JALX = 0;      // left edge of the progress bar, 8-pixel text columns
    float JALY = 0;      // top of the progress bar, 16-pixel text rows
    float JAKAI3 = 0;    // completions of the current problem in this run
    float FMIRU = 0;     // 1 while view mode runs
    float MIRU = 0;      // problem shown in view mode
    std::string TAI_s;   // the start number typed for a practice run
    float AA = 0, BB = 0, CC = 0;  // centre x, base y and row step of the big result mark

    // ---- Drawing state -----------------------------------------------------------------------
    float X = 0, Y = 0;  // the pen: top-left corner of the next character cell
    float XT = 0;        // x just after the last character DrawString drew
    float CCC1 = 0;      // colour of the text drawn next
    float CCC2 = 0;      // border colour of a framed text box
    float CCC3 = 0;      // fill colour of a framed text box
    float HABA = 0;      // width of a framed text box
    float TATE = 0;      // height of a framed text box
    std::string AA_s;    // markup text for DrawFormula, consumed by it
    std::string A_s;     // general text argument and result
    std::string I_s;     // the key last read, "" when none was waiting
    float NROOT = 0;     // root state: 0 none, 1 open, 11 sign pending, 22 big root pending, 2 big root open
    float JYOU = 0;      // 1: the next character is drawn as an exponent
    float WX1 = 0, WY1 = 0, WX2 = 0, WY2 = 0;  // the current exercise frame

    // ---- Answer line -------------------------------------------------------------------------
    float KAIX = 0, KAIY = 0;  // origin of the answer line
    float XW = 0, YW = 0;      // start of the current answer field
    std::string AINP_s;        // the text being typed
    float KOTAE_SU = 0;        // number of answer fields
    float KOTAE_SU1 = 0;       // fields still to be entered
    Texts<7> TANI_s;           // label and unit texts around the fields, 0 to 6
    std::array<Texts<3>, 6> TKAI_s;  // expected text of field k: [k][1] plain, [k][2] alternative
    std::string SKAI_s, TKAI1_s, TKAI2_s;  // the three accepted answers
    Texts<11> KKAI_s;          // text typed into field k
    Numbers<6> XW_a;           // x where answer field k ended
    Numbers<6> YW_a;           // y of the end of answer field k

    // ---- Problem data ------------------------------------------------------------------------
    Numbers<41> T{};           // first bank of problem numbers, 1 to 40
    Numbers<41> F{};           // second bank of problem numbers, 1 to 40
    Texts<41> T_s;             // texts of T()
    Texts<41> F_sa;            // texts of F()
    std::string F_s;           // a working text of the problem sections
    std::string TX_s, TY_s;    // X and Y as texts at the last NumbersToStrings
    float DS = 0, DB = 0;      // numerator and denominator handed to ReduceFraction
    Numbers<25> SFU{};         // 1 once problem n has ended in this run
    std::array<Numbers<3>, 11> G{};  // point table of the figure and graph library
    Numbers<41> X_a{};         // number table of the problem sections
    Numbers<41> Y_a{};         // second number table of the problem sections
    Texts<21> X_sa;            // text table of the problem sections
    Texts<11> RAB_s;           // reduced result of each operand set, as markup

    // ---- Working storage shared by several routines ------------------------------------------
    float I = 0, II = 0, K = 0, K1 = 0, L = 0, N = 0, P = 0, A = 0, X1 = 0, Y1 = 0, XX = 0;
    float TA1 = 0, TA2 = 0, TA3 = 0, LEM = 0;

    // ==== Formula display engine (display/) ===================================================

    // ==== Answer entry and checking (answer/) =================================================

    // ==== Drill shell (shell/) ================================================================

    // ==== Figure and graph library (figures/) =================================================
};
