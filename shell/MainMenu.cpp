// The main menu, view mode and the practice start with its practice screen.
#include "shell/Drill.h"

using namespace platform;

Drill::Place Drill::MainMenu() {
    CLS();
    K1 = 16.0f * (16.0f + 2.0f * static_cast<float>(KLEN(TITLE_s)));
    K = 256;
    LINE(K - 16, 72, K1 + 16, 142, 15, Shape::FilledBox, kSolid, 10);
    SYMBOL(K, 90, 2, 2, 13, TITLE_s);
    BB_s = PlainNumberText(SAIGO);

    const std::string items[3] = {
        J("★ 練習") + BB_s + J("題・・・・・・・・・・・・・１"),
        J("★ 練習") + BB_s + J("題を見る・・・・・・・・・・２"),
        J("★ 終わる・・・・・・・・・・・・・・・３"),
    };
    for (int item = 0; item < 3; ++item) DrawAt(15, 320, 216.0f + 54.0f * static_cast<float>(item), items[item]);
    DrawAt(13, 288, 432, J("実行途中で元に戻りたいときは、マウスで×をクリックする"));

    // No flush: a choice typed while the menu was drawn is taken.
    do I_s = INKEY();
    while (I_s < "1" || I_s > "3");
    if (I_s == "1") return Place::PracticeStart;
    if (I_s == "2") return Place::StartViewMode;
    return Place::Exit;
}

Drill::Place Drill::StartViewMode() {
    FMIRU = 1;
    MIRU = 1;
    CLS();
    SYMBOL(100, 80, 2, 2, 15, J("問題を見る"));
    return Place::ShowNextViewProblem;
}

Drill::Place Drill::ShowNextViewProblem() {
    FlushKeys();
    if (MIRU > SAIGO) {
        FMIRU = 0;
        return Place::MainMenu;
    }
    return ProblemStart(MIRU);
}

Drill::Place Drill::PracticeStart() {
    LINE_STEP(1, 252, 1280, 360, 0, Shape::FilledBox);
    for (;;) {
        SYMBOL(288, 270, 1, 1, 13, J("何番から始めますか　番号を入力し、Enter キーを押してください。"));
        TAI_s = "";
        X = 320;
        Y = 306;
        EnterDigits();
        TAI_s = A_s;
        if (VAL(TAI_s) >= 1 && VAL(TAI_s) <= SAIGO) break;
        // Asked again in a cleared field, so the rejected digits do not show through.
        ClearDigitsField();
    }

    CLS();
    SYMBOL(0, 9, 1, 1, 5, TITLE_s);
    LINE(640, 0, 1280, 43.2f, 11, Shape::FilledBox, kSolid, 4);
    DrawAt(13, 656, 0, J("分数→F1, 2乗～→F2後2～, √ →F3, ±→F4, ≦≧→F5,F6"));
    DrawAt(13, 656, 21.6f, J("π→F7, 度°→F8,∠→F9, ≡→F10, ∽→F11, △ →F12 "));
    SeedRandomFromClock();
    return Place::StartPracticeRun;
}

Drill::Place Drill::StartPracticeRun() {
    JALKAI = JALKAI + 1;
    JALX = 30;
    JALY = 0;
    JALNA = SAIGO;
    DrawProgressBar();
    for (I = 1; I <= JALNA; I = I + 1) SFU[static_cast<size_t>(I)] = 0;
    FlushKeys();
    return ProblemStart(VAL(TAI_s));
}
