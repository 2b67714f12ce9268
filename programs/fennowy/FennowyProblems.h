#pragma once
// What Fennowy's problems are made of: the operation and the signs of the exercises on the signs
// of products and quotients, the decimal places of the column products, the texts and places of
// the long divisions, and the second form an answer key accepts.
#include <string>

// An operation: a product a × b or a quotient (a·b) ÷ b; the sign the exercise types for it ("*"
// shows as ×, "/" as ÷) and the words that name its result in the explanation (UTF-8).
struct FennowyOperation {
    bool quotient;
    const char* sign;
    const char* resultWords;
};

inline constexpr FennowyOperation kFennowyProduct{.quotient = false, .sign = "*", .resultWords = "積は "};
inline constexpr FennowyOperation kFennowyQuotient{.quotient = true, .sign = "/", .resultWords = "商は "};

// The alternative form of an answer, kept beside it in the key and, as a rule, its second
// accepted answer: the text passed through NormalizeAnswerKey (unchanged for a number without
// sign or brackets), "+" before a positive answer and none for a negative one, or none at all.
enum class FennowySecondForm { Normalized, PlusSign, None };

// How a pass gets its sign flags: as the problem starts them, both drawn after a and b, or only
// the first drawn; with the second at 1 that makes exactly one operand negative.
enum class FennowySignDraw { Fixed, Both, First };

// One exercise on the sign of a product or quotient: a and b whole numbers from 2 to 9, taken as
// they are or as the tenths a/10 and b/10; a product a×b or a quotient (a·b)÷b, the operands
// signed by the flags. A flag 0 makes its operand negative, 1 positive; (1, 1) is turned into
// (1, 0), so two positive operands never come.
struct FennowySignProblem {
    float number;
    FennowyOperation operation;
    float p1, p2;  // the flags every pass starts from
    FennowySignDraw signDraw;
    bool tenths;
    FennowySecondForm secondForm;
};

inline constexpr FennowySignProblem kFennowyProblem01{.number = 1,  .operation = kFennowyProduct,  .p1 = 0, .p2 = 1, .signDraw = FennowySignDraw::Fixed, .tenths = false, .secondForm = FennowySecondForm::Normalized};
inline constexpr FennowySignProblem kFennowyProblem02{.number = 2,  .operation = kFennowyProduct,  .p1 = 1, .p2 = 0, .signDraw = FennowySignDraw::Fixed, .tenths = false, .secondForm = FennowySecondForm::Normalized};
inline constexpr FennowySignProblem kFennowyProblem03{.number = 3,  .operation = kFennowyProduct,  .p1 = 0, .p2 = 0, .signDraw = FennowySignDraw::Fixed, .tenths = false, .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem04{.number = 4,  .operation = kFennowyProduct,  .p1 = 0, .p2 = 0, .signDraw = FennowySignDraw::Both,  .tenths = false, .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem05{.number = 5,  .operation = kFennowyQuotient, .p1 = 0, .p2 = 1, .signDraw = FennowySignDraw::Fixed, .tenths = false, .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem06{.number = 6,  .operation = kFennowyQuotient, .p1 = 1, .p2 = 0, .signDraw = FennowySignDraw::Fixed, .tenths = false, .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem07{.number = 7,  .operation = kFennowyQuotient, .p1 = 0, .p2 = 0, .signDraw = FennowySignDraw::Fixed, .tenths = false, .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem08{.number = 8,  .operation = kFennowyQuotient, .p1 = 0, .p2 = 0, .signDraw = FennowySignDraw::Both,  .tenths = false, .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem11{.number = 11, .operation = kFennowyProduct,  .p1 = 0, .p2 = 1, .signDraw = FennowySignDraw::First, .tenths = true,  .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem12{.number = 12, .operation = kFennowyProduct,  .p1 = 0, .p2 = 0, .signDraw = FennowySignDraw::Fixed, .tenths = true,  .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem15{.number = 15, .operation = kFennowyQuotient, .p1 = 0, .p2 = 1, .signDraw = FennowySignDraw::First, .tenths = true,  .secondForm = FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem16{.number = 16, .operation = kFennowyQuotient, .p1 = 0, .p2 = 0, .signDraw = FennowySignDraw::Fixed, .tenths = true,  .secondForm = FennowySecondForm::PlusSign};

// Problems 9 and 10: a whole number from 11 to 28, shown with firstPlaces decimals, times a
// one-place decimal from 0.2 to 0.9, multiplied in columns as whole numbers.
struct FennowyColumnProblem {
    float number;
    float firstPlaces;
};

inline constexpr FennowyColumnProblem kFennowyProblem09{.number = 9, .firstPlaces = 0};
inline constexpr FennowyColumnProblem kFennowyProblem10{.number = 10, .firstPlaces = 1};

// Problems 13 and 14: one long division as its set-up left it, the texts its stages draw and the
// decimal places that place its points. Both points move as many places to the right as the
// divisor has; the dividend keeps the rest, and so does the quotient.
struct FennowyLongDivision {
    std::string divisor;        // with its "0" before the point
    std::string dividend;       // its point takes no cell
    std::string quotientDigit;  // the quotient's one non-zero digit, over the dividend's last digit
    std::string product;        // that digit times the divisor's digits, under the dividend
    std::string remainder;
    std::string answer;         // the quotient as the answer line states it
    float divisorPlaces;
    float dividendPlaces;
    bool quotientBelowOne;      // then written "0." before its digit, the "0" left of the point
};
