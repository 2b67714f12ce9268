#pragma once
// What Fennowy's exercises on the signs of products and quotients are made of: the operation,
// the second form an answer key accepts, and how problems 1 to 8 fill their shared set-up.

// An operation as the exercise types it ("*" shows as ×, "/" as ÷) and the words that name its
// result in the explanation (UTF-8).
struct FennowyOperation {
    const char* sign;
    const char* resultWords;
};

inline constexpr FennowyOperation kFennowyProduct{"*", "積は "};
inline constexpr FennowyOperation kFennowyQuotient{"/", "商は "};

// The second accepted form of an answer T$(3): the text passed through NormalizeAnswerKey
// (unchanged for a whole number), or "+" before a positive answer and none for a negative one.
enum class FennowySecondForm { Normalized, PlusSign };

// One of problems 1 to 8: a and b whole numbers from 2 to 9; a product a×b or a quotient
// (a·b)÷b, the operands signed by the flags. A flag 0 makes its operand negative, 1 positive;
// (1, 1) is turned into (1, 0), so two positive operands never come.
struct FennowyWholeProblem {
    float number;
    FennowyOperation operation;
    float p1, p2;        // the flags every pass starts from
    bool drawsSigns;     // both flags drawn after a and b instead: four random numbers a pass
    FennowySecondForm secondForm;
};

inline constexpr FennowyWholeProblem kFennowyProblem01{1, kFennowyProduct, 0, 1, false, FennowySecondForm::Normalized};
inline constexpr FennowyWholeProblem kFennowyProblem02{2, kFennowyProduct, 1, 0, false, FennowySecondForm::Normalized};
inline constexpr FennowyWholeProblem kFennowyProblem03{3, kFennowyProduct, 0, 0, false, FennowySecondForm::PlusSign};
inline constexpr FennowyWholeProblem kFennowyProblem04{4, kFennowyProduct, 0, 0, true, FennowySecondForm::PlusSign};
inline constexpr FennowyWholeProblem kFennowyProblem05{5, kFennowyQuotient, 0, 1, false, FennowySecondForm::PlusSign};
inline constexpr FennowyWholeProblem kFennowyProblem06{6, kFennowyQuotient, 1, 0, false, FennowySecondForm::PlusSign};
inline constexpr FennowyWholeProblem kFennowyProblem07{7, kFennowyQuotient, 0, 0, false, FennowySecondForm::PlusSign};
inline constexpr FennowyWholeProblem kFennowyProblem08{8, kFennowyQuotient, 0, 0, true, FennowySecondForm::PlusSign};
