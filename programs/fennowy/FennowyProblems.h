#pragma once
// What Fennowy's problems are made of: the operation and the signs of the exercises on the signs
// of products and quotients, the decimal places of the column products, and the second form an
// answer key accepts.

// An operation as the exercise types it ("*" shows as ×, "/" as ÷) and the words that name its
// result in the explanation (UTF-8).
struct FennowyOperation {
    const char* sign;
    const char* resultWords;
};

inline constexpr FennowyOperation kFennowyProduct{"*", "積は "};
inline constexpr FennowyOperation kFennowyQuotient{"/", "商は "};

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

inline constexpr FennowySignProblem kFennowyProblem01{1, kFennowyProduct, 0, 1, FennowySignDraw::Fixed, false, FennowySecondForm::Normalized};
inline constexpr FennowySignProblem kFennowyProblem02{2, kFennowyProduct, 1, 0, FennowySignDraw::Fixed, false, FennowySecondForm::Normalized};
inline constexpr FennowySignProblem kFennowyProblem03{3, kFennowyProduct, 0, 0, FennowySignDraw::Fixed, false, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem04{4, kFennowyProduct, 0, 0, FennowySignDraw::Both, false, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem05{5, kFennowyQuotient, 0, 1, FennowySignDraw::Fixed, false, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem06{6, kFennowyQuotient, 1, 0, FennowySignDraw::Fixed, false, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem07{7, kFennowyQuotient, 0, 0, FennowySignDraw::Fixed, false, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem08{8, kFennowyQuotient, 0, 0, FennowySignDraw::Both, false, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem11{11, kFennowyProduct, 0, 1, FennowySignDraw::First, true, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem12{12, kFennowyProduct, 0, 0, FennowySignDraw::Fixed, true, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem15{15, kFennowyQuotient, 0, 1, FennowySignDraw::First, true, FennowySecondForm::PlusSign};
inline constexpr FennowySignProblem kFennowyProblem16{16, kFennowyQuotient, 0, 0, FennowySignDraw::Fixed, true, FennowySecondForm::PlusSign};

// Problems 9 and 10: a whole number from 11 to 28, shown with firstPlaces decimals, times a
// one-place decimal from 0.2 to 0.9, multiplied in columns as whole numbers.
struct FennowyColumnProblem {
    float number;
    float firstPlaces;
};

inline constexpr FennowyColumnProblem kFennowyProblem09{9, 0};
inline constexpr FennowyColumnProblem kFennowyProblem10{10, 1};
