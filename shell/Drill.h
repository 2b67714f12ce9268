#pragma once
// The drill state: every variable that the routines of the drill library and the problem
// sections hand each other, under its own name, and the routines that work on them.
//
// Names: NAME$ is NAME_s; an array whose name a scalar also uses gets _a (X_a beside the pen X,
// F_sa beside F_s). Every number is a float, every text CP932 bytes. Arrays are sized by their
// highest index + 1. At start every number is 0 and every text empty.
#include <array>
#include <functional>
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
    Texts<11> RAB_sa;          // reduced result of each operand set, as markup (beside scalar RAB_s)
    float XI1 = 0, YI1 = 0;    // pen a problem stored after one of its texts, where a later stage goes on

    // ---- Working storage shared by several routines ------------------------------------------
    float I = 0, II = 0, K = 0, K1 = 0, L = 0, N = 0, P = 0, A = 0, X1 = 0, Y1 = 0, XX = 0;
    float TA1 = 0, TA2 = 0, TA3 = 0, LEM = 0;

    // ==== Formula display engine (display/) ===================================================
    // Layout marks of a display text (single bytes; as second bytes of double-byte characters
    // they are no marks, so display texts are scanned by character).
    static inline const std::string kFractionMark{"\xC0"};  // "ﾀ": opens and closes a stacked fraction
    static inline const std::string kBoxMark{"\xDC"};       // "ﾜ": the next character in a box
    static inline const std::string kEndMark{"\xDD"};       // "ﾝ": ends a root, ends a typed part
    // The display text of the stacked fraction numerator over denominator.
    static std::string FractionText(const std::string& numerator, const std::string& denominator) {
        return kFractionMark + numerator + "/" + denominator + kFractionMark;
    }

    // Display characters (display/DisplayChars.cpp)
    std::string B_s;             // the character being converted and drawn
    std::string HENK_s, HENK1_s, HENK2_s, HENK3_s;  // the display character table's key and value texts
    float N1 = 0;                // position found in HENK1_s
    void ToDisplayChar();        // B_s to its display glyph

    // Text drawing (display/DrawString.cpp)
    std::string X9_s, X8_s;      // StripSpaces: the result, the last byte examined
    float KB8 = 0, IB8 = 0;      // StripSpaces: byte length on entry, byte index
    float LE = 0;                // DrawString: character count after blanks are removed
    float XXT = 0, YYT = 0;      // top-left corner of the last big root sign
    void StripSpaces();          // A_s without half-width blanks (byte-wise)
    void DrawString();           // A_s from the pen (X, Y) in CCC1; XT after it
    void DrawBigRootSign();      // the big root sign at (XT, Y - 24); NROOT 22 becomes 2

    // Stacked fractions, root overlines, end marks (display/StackedFraction.cpp)
    float TX = 0, TY = 0;        // pen on entry to a stacked fraction
    float TXX = 0, TYY = 0;      // where a fraction part was drawn
    std::string RTASKAI1_s, RTASKAI2_s;  // raw numerator and denominator, end marks kept
    std::string TASKAI1_s, TASKAI2_s;    // numerator and denominator texts
    float NAGASA = 0;            // length of the fraction bar in cells
    float TBSI = 0, TBBO = 0;    // indents of numerator and denominator in half cells
    float TI = 0;                // bar cell counter
    std::string R1A_s;           // the raw part whose roots are overlined; factor text of SimplifySquareRoot
    float X_XX = 0;              // x of the last big-root overline piece
    float TA = 0;                // position of the end mark being removed
    void DrawStackedFraction();        // A_s = numerator/denominator stacked at the pen; XT after the bar
    void DrawFractionRootOverlines();  // overlines of the roots in R1A_s drawn at (TXX, TYY)
    void DrawRootOverline();           // overline piece over the cell at the pen
    void DrawRootOverlineStart();      // first overline piece after a root sign at the pen
    void DrawBigRootOverline();        // big-root overline piece at the pen
    void RemoveEndMarks();             // A_s without end marks (byte-wise)

    // DisplayMarkup and DrawFormula (display/DrawFormula.cpp)
    float YMOTO = 0;             // Y set aside at a fraction mark
    void DrawFormula();          // the display text AA_s from the pen; consumes AA_s, X after it
    std::function<void()> onDrawFormula;  // observation for the runner: at every DrawFormula, before it draws
    void DrawAt(float colour, float x, float y, const std::string& text);  // CCC1, X, Y, AA_s, then DrawFormula
    // The box mark: draws A_s in a box at the pen and leaves X at its right edge, Y at its top.
    // The library boxes it with DrawFormulaInBox, which a program may replace with its own.
    virtual void DrawBoxMark();

    // Formula box and framed labels (display/FormulaBox.cpp, display/FramedLabels.cpp)
    float LT = 0, LT1 = 0;       // text width in cells, its offset from the frame's left edge
    float Y2 = 0, Y3 = 0;        // top of the text, bottom of the frame
    // A_s centred in a HABA x TATE box or ellipse at the pen. A program with framed text boxes
    // of its own puts them in these ones' place (the box also for the box mark).
    virtual void DrawFormulaInBox();
    virtual void DrawFormulaInEllipse();
    void DrawTextInCellBox();    // A_s in a box of HABA cells x TATE rows, drawn by DrawString
    void DrawFormulaInDiamond(); // A_s centred in a HABA x TATE diamond

    // Work-area furniture (display/WorkArea.cpp)
    void ClearWorkArea();        // erase everything below the header band
    void DrawProblemNumberBox(); // the problem-number badge and the exercise frame
    void WaitAnyKeyPrompt();     // the press-any-key box; the key in I_s

    // Signed fractions and square roots (display/SignedFractions.cpp)
    std::string TAFUGOU_s;       // sign in front of a signed fraction, "-", "=" or ""
    float FUGOU = 0;             // 1 when the fraction has a sign cell
    float R1X = 0, R1Y = 0, R1N = 0;   // DrawUnderlinedQText: pen on entry, byte length of the text
    float R1B = 0, R1A = 0, R1B1 = 0, R1I = 0;  // radicand, factor taken out, given radicand, divisor
    std::string R1B1_s;          // "!" and the radicand left, or ""
    std::string RAB_s, RABM_s, R1B_s;  // simplified root, given root with "=", remaining root
    void DrawSignedStackedFraction();  // A_s, with an optional leading "-" or "=", stacked
    void DrawUnderlinedQText();        // "Q" and A_s, underlined
    void SimplifySquareRoot();         // R1B as a factor times a root, with its display texts

private:
    enum class FormulaFrame { Box, Diamond, Ellipse };
    // The family of DrawFormulaInBox: measures and centres A_s alike, only the frame differs.
    void DrawFormulaInFrame(FormulaFrame frame);
public:


    // ==== Answer entry and checking (answer/) =================================================
    // Number texts (answer/NumberTexts.cpp)
    float B = 0, C = 0, D = 0, E = 0, H = 0, M = 0, Z = 0;  // scalar numbers of the problem sections
    // The scalars F, G and J: their bare names are taken by the arrays F(), G() and the text function J().
    float F_n = 0, G_n = 0, J_n = 0;
    // Texts of A to N, P and Z (TF_s of F_n, TG_s of G_n, TJ_s of J_n; TX_s and TY_s above).
    std::string TA_s, TB_s, TC_s, TD_s, TE_s, TF_s, TG_s, TH_s, TI_s;
    std::string TJ_s, TK_s, TL_s, TM_s, TN_s, TP_s, TZ_s;
    void NumbersToStrings();     // T_s(), F_sa() and the scalar texts from the numbers
    std::string PlainNumberText(float value);  // STR without its leading blank (StripSpaces, through A_s)

    // Fraction reduction (answer/ReduceFraction.cpp)
    float DS1 = 0, DB1 = 0;      // the given numerator and denominator
    float YAK = 0;               // 0 zero denominator, 1 whole number, 2 written form changes, 3 already reduced
    float YAK1 = 0;              // sign of the fraction's value, -1 or 1
    float E1 = 0, E2 = 0;        // reduced numerator and denominator while worked out
    float X2 = 0, X3 = 0;        // GcdLcm: working pair with X1, and the divisor
    std::string DS1_s, DB1_s;    // texts of the given numerator and denominator
    std::string DS_s, DB_s;      // reduced numerator without its sign, reduced denominator
    std::string FDS1_s;          // "+" for a value of 0 and above, else ""
    std::string A2_s, A21_s;     // the result as markup, and with its sign always written
    std::string A3_s, A31_s;     // the given fraction "=" the result, plain and signed
    std::string A1_s;            // the given fraction as markup, signs as given
    // Whether ReduceFraction builds the forms whose sign is always written: A21_s, A31_s, FDS1_s
    // and TKAI2_s. Left, they keep what they held, and A_s is left equal to TKAI1_s.
    enum class SignedForms { Build, Leave };
    // DS/DB to lowest terms with the sign on DS, and every text the fraction drills need for it.
    // Evrasse has its own variant, which writes none of the signed forms.
    virtual void ReduceFraction();
    void ReduceFraction(SignedForms signedForms);
    void GcdLcm();               // greatest common divisor of DS and DB into X3
    static float FloorRemainder(float a, float b);  // a - b * INT(a / b)

    // Answer-text cleaners (answer/Cleaners.cpp), all byte-wise on A_s
    void StripDisplayMarkup();   // every "^", "ﾝ", "ﾀ" and "=" removed
    void StripPlusSigns();       // every "+" removed
    void NormalizeAnswerKey();   // every "(", ")" and "+" removed

    // The key codes the answer line acts on; function keys arrive as the characters bound to them.
    struct KeyCodeTable {
        static constexpr char kBackspace = platform::kKeyBackspace, kDelete = platform::kKeyDelete;
        static constexpr char kClear = platform::kKeyClear, kEnter = platform::kKeyEnter;
        static constexpr char kSpace = platform::kKeySpace;  // goes on after an explanation stage
        // The arrows move the figure library's grid cursor right, left, up and down.
        static constexpr char kRight = platform::kKeyRight, kLeft = platform::kKeyLeft;
        static constexpr char kUp = platform::kKeyUp, kDown = platform::kKeyDown;
        static constexpr char kFraction = '\\';  // F1: a stacked fraction, denominator first
        static constexpr char kExponent = '^';   // F2: the next character raised
        static constexpr char kRoot = '!';       // F3: a root
        static constexpr char kBigRoot = '#';    // a big root, typed as "!"
        static constexpr char kFirstTyped = '!', kLastTyped = '~';  // the characters that are typed
    };
    float FKIG = 0;              // 1 when the key in I_s is one of the special letters
    void FlagSpecialLetter();

    // Answer entry (answer/AnswerEntry.cpp, answer/CompareAnswer.cpp)
    void EnterAnswer();          // one attempt's answer on the answer line; the verdict in FF
    void DrawAnswerLabel();      // erases the answer line, draws "答 " and the unit texts
    void CompareAnswer();        // FF = 2 when the typed answer is an accepted one, else 1
    bool AnswerFieldRight(int k) const;  // the text typed into field k is one of its own accepted texts
    // The key of a one-field answer (answer/AnswerKey.cpp): "答 " label, the expected text and one
    // alternative form ("" for none), as a rule also the second accepted answer; the third accepted
    // text stays empty. It fills every text of the key, so none is left from an earlier problem's
    // (a second field's, say). Where a problem's second answer would be "mk" before the
    // alternative, a text that answers no exercise, it is None and the alternative the field's own.
    enum class SecondAnswer { Alternative, None };
    void FillOneFieldAnswerKey(std::string label, std::string expected, std::string alternative,
                               SecondAnswer second = SecondAnswer::Alternative);

    // The answer line editor (answer/AnswerLineEditor.cpp, FractionEntry.cpp, AnswerFieldEnd.cpp,
    // AnswerBackspace.cpp). Each step returns where the editor goes next.
    enum class EditorStep { KeyLoop, Restart, Return };
    float AAY = 0;               // y of the typing row; fraction rows 12 px above and below
    std::string UB_s, UC_s;      // the typed fraction's denominator and numerator, each closed by "ﾝ"
    float UBX = 0;               // x where the typed fraction begins
    float UBXO = 0;              // pen x where the denominator ended
    float DenominatorEndRoot = 0;  // NROOT when Enter ended the denominator
    float RootBeforeKey = 0;     // NROOT before the root keys changed it for the key in hand
    bool FieldTextWiped = false; // the text behind the field (TANI_s(k)) has been wiped
    void AnswerLineEditor();     // runs the steps below until the answer is finished or cleared
    EditorStep RestartAnswerLine();
    EditorStep AnswerKeyLoop();
    EditorStep ClassifyAnswerKey();
    EditorStep TypeAnswerCharacter();
    EditorStep HandleAnswerEnter();
    EditorStep FinishAnswerField();
    EditorStep HandleAnswerBackspace();
    EditorStep BackspaceInFraction();
    EditorStep StartFractionEntry();
    EditorStep TypeDenominatorCharacter();
    EditorStep BeginNumeratorEntry();
    EditorStep TypeNumeratorCharacter();
    EditorStep FinishFractionEntry();
    // The denominator (row +12) and the numerator (row -12) are typed alike.
    EditorStep TypeFractionPartCharacter(float row, std::string& part, float mode);
    void EraseTypedFraction();   // the bar and parts as typed, when the fraction is finished or cancelled

    // What the editor has drawn on the answer line for the field being typed. Backspace takes
    // back exactly what an item covered, and every erase redraws the items it cut into (a root
    // sign reaches under the next character, a decimal point into the cell before it).
    struct AnswerLineGlyph {
        float x = 0, y = 0;      // the pen where it was drawn
        std::string text;        // the text drawn: a key, the placeholder bar, or a fraction's parts
        bool stacked = false;    // drawn by DrawStackedFraction
        float overline = 0;      // piece drawn first: 0 none, 1 root, 11 root start, 2 big root
        float nroot = 0, jyou = 0;  // NROOT and JYOU as the drawing found them
        float rootBefore = 0;    // NROOT before its key: restored when a root sign is taken back
        size_t inputLength = 0;  // plain entry: the length of AINP_s before it
        float left = 0, top = 0, right = 0, bottom = 0;  // the pixels it covers, inclusive
    };
    std::vector<AnswerLineGlyph> TypedGlyphs;     // the plain entry's characters and fractions
    std::vector<AnswerLineGlyph> FractionGlyphs;  // the fraction being typed: bar, denominator, numerator
    std::vector<AnswerLineGlyph> AnsweredGlyphs;  // the finished fields' items, erased by the next attempt's label
    void DrawAnswerGlyph(AnswerLineGlyph& glyph);    // draws it under its own state, sets its area
    void RedrawAnswerGlyph(AnswerLineGlyph glyph);   // the same, keeping the editor's state
    // Fills the box with 0 and redraws the glyphs of the field that reach into it.
    void EraseAnswerArea(float left, float top, float right, float bottom);
    void RedrawAnswerGlyphsIn(float left, float top, float right, float bottom);
    // Takes the last glyph off the list and off the screen; a root sign gives back its root state.
    AnswerLineGlyph TakeBackAnswerGlyph(std::vector<AnswerLineGlyph>& glyphs);
    void DrawCursorDot();
    void EraseCursorDot();

    // ==== Drill shell (shell/) ================================================================
    // Where the flow goes next. Screens, set-ups, the answer driver and the menus are entered by
    // a jump and end by returning the next place; Run() goes from place to place in one loop, so
    // no call level stays open across a jump however long a learner works.
    struct Place {
        enum Where {
            Exit, StartUp, MainMenu, PracticeStart, StartPracticeRun, StartViewMode,
            ShowNextViewProblem, SetUpProblem, AnswerDriver, LastProblemMenu, AgainOrNextMenu,
            ErrorHandler,
        };
        Place(Where where = Exit, int position = 0) : where(where), position(position) {}
        explicit operator bool() const { return where != Exit; }
        Where where;
        int position;  // SetUpProblem: the position in ProblemStartTable, 1 to 24
    };
    enum class RunEnd { Quit, WindowClosed, KeysExhausted };

    // Runs the program from its start-up until it quits or its window is closed (or, headless,
    // its key script runs out). A runtime error thrown at any depth leads to the error trap.
    RunEnd Run();
    Place place;  // the place being run; where a headless run stopped

    // Problem sections and the four dispatch tables (shell/ProblemTables.cpp). A set-up is
    // jumped to and returns Place::AnswerDriver; the stages are called and return. Positions
    // 1 to 24; every position holds an EmptyProblemSlot until the program puts a problem there.
    using SetUpEntry = Place (Drill::*)();
    using StageEntry = void (Drill::*)();
    struct ProblemSection {
        template <class Program>
        ProblemSection(Place (Program::*setUp)(), void (Program::*stage1)(), void (Program::*stage2)(),
                       void (Program::*stage3)())
            : SetUpProblem(static_cast<SetUpEntry>(setUp)), ExplainStage1(static_cast<StageEntry>(stage1)),
              ExplainStage2(static_cast<StageEntry>(stage2)), ExplainStage3(static_cast<StageEntry>(stage3)) {}
        SetUpEntry SetUpProblem;
        StageEntry ExplainStage1, ExplainStage2, ExplainStage3;
    };
    static constexpr int kTablePositions = 24;
    std::array<SetUpEntry, kTablePositions + 1> ProblemStartTable = EmptyProblemStartTable();
    std::array<StageEntry, kTablePositions + 1> Stage1Table = EmptyStageTable();
    std::array<StageEntry, kTablePositions + 1> Stage2Table = EmptyStageTable();
    std::array<StageEntry, kTablePositions + 1> Stage3Table = EmptyStageTable();
    // Puts problem n at position n of the four tables, in the program's constructor:
    //   AddProblem(1, {&Dorvik::Problem01SetUp, &Dorvik::Problem01Stage1, &Dorvik::Problem01Stage2, &Dorvik::Problem01Stage3});
    void AddProblem(int n, const ProblemSection& section);
    Place ProblemStart(float selector);  // the jump through ProblemStartTable at a position
    static int TablePosition(float selector);  // made whole; outside 1 to 24 the runtime error
    void ShowStage1();                   // Stage1Table at IM
    void ShowStage2();
    void ShowStage3();
    // The opening that every set-up shares: IM = n, CCC1 = 7, the work area cleared, the frame
    // WX1..WY2 set and the problem-number box drawn, answer fields 1 to 5 emptied.
    void BeginSetUp(float n, float wx1, float wy1, float wx2, float wy2);
    // The ending that most set-ups share: the prompt above the answer line (nothing drawn when
    // empty), KAI = 0, and the jump into the answer driver.
    Place EndSetUp(const std::string& prompt = "");
    template <int n>
    Place EmptyProblemSlotSetUp();       // IM = n, CCC1 = 7, then the error trap
    void EmptyProblemSlotStage() {}      // draws nothing
    static std::array<SetUpEntry, kTablePositions + 1> EmptyProblemStartTable();
    static std::array<StageEntry, kTablePositions + 1> EmptyStageTable();

    // Start-up, error trap, clock seeding (shell/StartUp.cpp)
    Place StartUp();              // error trap, keys, window, colours, seed, function keys, constants
    virtual void SetProgramConstants() = 0;  // TITLE_s and SAIGO, the program's own values
    void FunctionKeyMap();        // F1 to F12 type the answer line's maths characters
    void SeedRandomFromClock();   // seed = hours + minutes + seconds of the clock, left in A
    Place ErrorHandler();         // clears, shows the message, idles until the window is closed
    std::function<std::string()> TimeOfDay = platform::TIME;  // the clock as "hh:mm:ss"; runs fix it

    // Main menu, view mode, practice start (shell/MainMenu.cpp)
    std::string BB_s;             // the problem count as text, for the menu items
    Place MainMenu();             // title, three choices; 1 practice, 2 view mode, 3 quit
    Place StartViewMode();        // FMIRU = MIRU = 1, "問題を見る"
    Place ShowNextViewProblem();  // the set-up of problem MIRU, or the main menu after the last
    Place PracticeStart();        // start number, practice screen, clock seed
    Place StartPracticeRun();     // run counter, progress bar, done flags cleared, problem TAI_s

    // Answer driver, result marks, after-problem menus (shell/AnswerDriver.cpp)
    Place AnswerDriver();         // up to three attempts, marks, stages, completion count
    void DrawResultMark();        // circle (FF 2) or cross (FF 1) centred at (AA, BB + (I - 1) * CC)
    Place LastProblemMenu();      // this problem again, a new run from problem 1, the main menu
    Place AgainOrNextMenu();      // this problem again, the next problem
    // Observation for the headless runner and tests: at every entry into the driver, and after
    // every judged answer.
    std::function<void()> onAnswerDriver, onVerdict;

    // Key flush, start-number entry, key waits (shell/KeyWaits.cpp)
    float YY = 0;                 // EnterDigits: top of the cell the next key goes to (XX its left)
    void FlushKeys();             // drops every key typed ahead; I_s = ""
    void EnterDigits();           // the start-number field at (X, Y); the typed text in A_s
    void ClearDigitsField();      // erases the field that starts at (X1, Y1)
    void WaitSpaceKey();          // "スペース　キーを押す" until Space
    void WaitEnterKey();          // view mode: the title and "Enterキーを押す" until Enter

    // Progress bar and progress marks (shell/ProgressBar.cpp)
    float XJ1 = 0, XJ2 = 0, YJ1 = 0;  // left, right and top of the bar; XJ1 then the numbers' pen
    float XJ = 0;                 // x of the cell divider being drawn
    float XAA = 0, YAA = 0;       // mark place in the cell of the current problem
    void DrawProgressBar();       // the bar of JALNA numbered cells and the run counter
    void MarkProgressCell();      // ○ or × of the first attempt in the cell of problem IM
    void DrawRepeatCount();       // the completion count JAKAI3 under that cell

    // Steps the problem sections of several programs share (shell/SharedSteps.cpp)
    float DrawSign();             // 1 or -1, each with an even chance
    // The repeat guard: draw runs again while first, which it sets, repeats the previous
    // problem's first number FMAESU; FMAESU then keeps the new one.
    void DrawUnderRepeatGuard(float& first, const std::function<void()>& draw);
    void DrawSumRulesPanel(float x);  // the sign rules of a sum, for like and unlike signs, from x at y 72 to 162
    void DrawSubtractionRule();   // subtracting a number is adding its opposite, at (320, 72) and (320, 99)
    void DrawAdditionRules();     // the rules of a sum in one block under its heading, y 108 to 162

    // ==== Figure and graph library (figures/) =================================================
    // Figure points are pixels (y downwards). The routines check none of their inputs and leave
    // their working values in these globals, so a caller sets every input again before a call.

    // Figure frame and direction angle (figures/GridAndFrame.cpp). The grid point (x, y) lies at
    // the pixel (GX0 + 16x, GY0 - 16y).
    float GX0 = 0, GY0 = 0;      // centre of the figure frame, the grid's origin
    float GX1 = 0, GY1 = 0;      // left and top edges of the frame
    float GX2 = 0, GY2 = 0;      // right and bottom edges of the frame
    float PI = 0;                // 3.14159, set by every routine that turns angles
    float ZX0 = 0, ZY0 = 0;      // point Z0: the vertex, the point looked from, the tip of an arrow
    float ZX1 = 0, ZY1 = 0;      // point Z1: the point looked at, a point on the first arm
    float ZX2 = 0, ZY2 = 0;      // point Z2: a point on the second arm; an arrow's second barb end
    float HHP = 0, HH = 0;       // direction from Z0 to Z1: radians (0 right, counter-clockwise), degrees
    void DrawCoordinateGrid();   // the grid from -10 to 10 with axes, names and numbers; sets the frame
    void DrawSquareFrame();      // a square outline in CCC2, 192 pixels each way from (992, 336)
    void ComputeDirectionAngle();  // HHP and HH of Z0 to Z1

    // Point entry on the grid (figures/PointEntry.cpp)
    float GX = 0, GY = 0;        // the cursor, a plotted point, the current dot: pixels
    float KOSUU = 0;             // number of points to place; intervals between a line's dots
    float HYOUJI = 0;            // 1: labels and list rows with the points, a number before a graph's label
    // P1, P2: points placed so far; a parsed point; crossing values; a run's step. Fennowy's signed
    // products and quotients use them too: the operands' sign flags (0 or 1), turned into their
    // signs (-1 or 1) by the sign rules.
    float P1 = 0, P2 = 0;
    std::string P1_s, P2_s;      // the coordinate texts of the last point placed
    float XG = 0, YG = 0;        // the point PlotGridPoint draws, grid units
    std::string AAA_s;           // label of a plotted point or a graph
    void EnterGridPoints();      // KOSUU points placed with the arrows and Enter, their texts in KKAI_s()
    void ParsePointText();       // "(x,y)" in AA_s to P1 and P2
    void WalkGridCursor();       // a cursor walk leaving a trail; Backspace marks a spot, Enter ends it
    void PlotGridPoint();        // the grid and the point (XG, YG) with its label AAA_s

    // Straight-line graphs (figures/LineGraphs.cpp): y = AA x + BB, or AA x + BB y = CC, in grid
    // units; G() rows 3 and 4 hold a line's ends in grid units, rows 1 and 2 in pixels.
    float P3 = 0, P4 = 0;        // x where the line meets y = 10 and y = -10
    float AA1 = 0, AA2 = 0;      // the domain's ends; slopes of AB and of the perpendicular (marks)
    float KASANARI = 0;          // how far a graph's label is lifted, 32 pixels per unit
    float GX5 = 0, GY5 = 0;      // the current sample of a dotted line, grid units
    float X4 = 0, Y4 = 0;        // the upper end of DrawVerticalLine's run, grid units
    void DrawLineAcrossGrid();   // the grid and y = AA x + BB across it, labelled at its upper end
    void DrawLineAsDots();       // KOSUU + 1 dots along the same stretch, with the lifted label
    void DrawGeneralFormLine();  // AA x + BB y = CC as 5001 dots, the label below the frame
    void DrawVerticalLine();     // x = CC as 5001 dots, the label below the frame
    void DrawLineOnDomain();     // solid from AA1 to AA2, dotted out to x = -10 and 10

    // Segment marks (figures/SegmentMarks.cpp)
    float ZX = 0, ZY = 0;        // point Z: the tail of an arrow
    float AX = 0, AY = 0, BX = 0, BY = 0;  // points A and B: a segment, a line, points on a circle
    float CX = 0, CY = 0;        // point C; a segment's difference vector; a circle's centre
    float DX = 0, DY = 0;        // point D; a segment's unit vector
    float EX = 0, EY = 0;        // point E: a foot, a midpoint, the base of an arrow head
    float AX1 = 0, AY1 = 0, BX1 = 0, BY1 = 0, CX1 = 0, CY1 = 0;  // ends and corners of what was drawn
    float AX2 = 0, AY2 = 0;      // the other end of a mark; the intersection point
    float BB1 = 0, BB2 = 0;      // intercepts of AB and of the perpendicular through C
    float HONSU = 0;             // number of marks or arcs, 1 to 6
    float ITI = 0;               // quadrant of a right-angle mark; side of a label; bisector turn
    float ITI1 = 0, ITI2 = 0;    // horizontal and vertical sign of the quadrant, +1 right and up
    void DrawArrow();            // the segment Z to Z0 with an open head at Z0
    void DrawChevronMarks();     // HONSU chevrons on AB pointing to B, from where A:B divides it
    void DrawMidpointTicks();    // HONSU ticks across AB near its midpoint
    void DrawRightAngleMark();   // the square mark at the foot of the perpendicular from C to AB

    // Angle marks, parallels, perpendiculars and circles (figures/Constructions.cpp)
    float HH1 = 0, HH2 = 0;      // directions of Z1 and Z2 from Z0: turns for arcs, radians for labels
    float NAGASA1 = 0;           // radius of the outermost arc
    float DD = 0;                // signed distance of a circle's centre from the middle of AB
    float U = 0, V = 0;          // B - A
    float R = 0, RR = 0;         // length of AB, radius of the circle; working lengths of the arc
    void DrawAngleMark();        // HONSU arcs, or one sector, at Z0 between the directions to Z1 and Z2
    void DrawParallelThroughPoint();       // through C parallel to AB, across the frame
    void DrawPerpendicularThroughPoint();  // through C perpendicular to AB, across the frame
    void DrawCircleThroughTwoPoints();     // through A and B, its centre DD from their midpoint

    // Perpendicular foot, line through two points, intersection (figures/LinesThroughPoints.cpp)
    float A1 = 0, B1 = 0;        // slope and intercept of AB; slope 1000 for a vertical line
    float A2 = 0, B2 = 0;        // the same for CD
    float KOUTEN = 0;            // 1 when ComputeLineIntersection found a point, 0 for equal slopes
    void DrawPerpendicularFoot();     // the foot E of the perpendicular from C to AB, with a dot
    void DrawLineThroughTwoPoints();  // the line AB across the frame
    void ComputeLineIntersection();   // where the lines AB and CD meet, in AX2, AY2

    // Labels and arcs (figures/LabelsAndArcs.cpp)
    float XITI = 0, YITI = 0;    // shifts of a label: pixels, or 8-pixel steps beside a point
    float TAKASA = 0;            // height of a dotted arc, grid units, signed
    float HOUKOU = 0;            // side of the arc: above 0 right of Z0 to Z1, else left
    float D1 = 0, D2 = 0;        // the arc's first and last angle, degrees
    float ZX3 = 0, ZY3 = 0;      // an arc point before it is turned
    void DrawLabelBeyondPoint(); // AA_s centred NAGASA beyond Z0, away from Z1
    void DrawLabelBesidePoint(); // AA_s on side ITI of the point at the pen
    void DrawDottedSemiEllipse();  // a half-ellipse of dots over Z0 to Z1, TAKASA high
    void ComputeBisectorPoint(); // the point NAGASA from Z0 on the bisector of Z1 Z0 Z2, in AX, AY
    void DrawBisectorLabel();    // AA_s at that point, shifted by XITI and YITI

private:
    // Shared geometry of the figure routines.
    enum class DotTest { None, Rows, Columns };  // what keeps a dot of a run inside the frame
    void SetFigureFrame(float x0, float y0, float half);  // GX0..GY2 of a square about (x0, y0)
    void FindDirection(float x0, float y0, float x1, float y1);  // PI and HHP, from (x0, y0) to (x1, y1)
    bool FindSegmentDirection(float px, float py, float qx, float qy);  // CX..DY; false for a point
    void LayOutHead(float tx, float ty, float& x1, float& y1, float& x2, float& y2);  // E and the outer ends
    void FindGridCrossings();    // P1 to P4 and G() rows 1 to 4 of y = AA x + BB
    void RunDots(float count, float radius, float colour, DotTest test, const std::function<void()>& advance);
    void DrawGraphLabel(float lift, const std::string& text);  // at a graph's upper end
    void MoveGridCursor();       // the arrow key in I_s moves GX, GY, kept on the grid
    void Dot(float x, float y, float radius, float colour);    // a filled circle
    void FindObliqueFoot();      // E, AA1, BB1, AA2, BB2 for an AB neither vertical nor horizontal
    void FrameHeightAt(float x); // AX1..BY1: the vertical line at x over the frame's height
    void FrameWidthAt(float y);  // AX1..BY1: the horizontal line at y over the frame's width
    void CutLineToFrame();       // AX1..BY1 and Y1, Y2, X1, X2 of the line y = A x + B
    void FindBisectorDirection();  // HH1, HH2 and the bisector's HHP
public:
};
