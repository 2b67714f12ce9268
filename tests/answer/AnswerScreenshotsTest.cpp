// Pictures of the answer line for review, in out/answer/ (a full screen and the line enlarged).
#include <filesystem>
#include <string>

#include "platform/Png.h"
#include "tests/answer/AnswerFixture.h"

namespace {

class AnswerScreenshotsTest : public AnswerTest {
protected:
    void Save(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(FIXTURES_DIR) / ".." / ".." / "out" / "answer";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(platform::SavePng(drill.canvas, (dir / (name + ".png")).string()));
        // The answer line from x 384, y 536, three times enlarged.
        platform::Canvas zoom;
        constexpr int kScale = 3, kLeft = 384, kTop = 536;
        for (int y = 0; y < platform::kCanvasHeight / kScale; ++y)
            for (int x = 0; x < platform::kCanvasWidth / kScale; ++x)
                if (int colour = drill.canvas.At(kLeft + x, kTop + y))
                    zoom.Line(x * kScale, y * kScale, x * kScale + kScale - 1, y * kScale + kScale - 1, colour,
                              platform::Shape::FilledBox);
        ASSERT_TRUE(platform::SavePng(zoom, (dir / (name + "-zoom.png")).string()));
    }

    // Ink of colour 15 anywhere in the box.
    bool Inked(int left, int top, int right, int bottom) const {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (drill.canvas.At(x, y) == 15) return true;
        return false;
    }
};

TEST_F(AnswerScreenshotsTest, TypedFraction) {
    EXPECT_FALSE(Answer("-{F1}4{Enter}3{Enter}+{F1}12{Enter}5{Enter}"));
    EXPECT_TRUE(Inked(512, 564, 527, 579));  // 3 over the bar
    EXPECT_TRUE(Inked(512, 591, 527, 606));  // 4 under it
    Save("typed-fraction");
}

TEST_F(AnswerScreenshotsTest, RootsWithTheirOverlines) {
    EXPECT_FALSE(Answer("{F3}23{Enter}+#57{Enter}-{F1}{F3}2{Enter}{Enter}3{Enter}"));
    EXPECT_TRUE(Inked(504, 578, 535, 578));  // the overline over 23
    Save("roots");
}

TEST_F(AnswerScreenshotsTest, TwoFieldAnswer) {
    TwoFields("8", "+8", "-8", "");
    EXPECT_TRUE(Answer("+8{Enter}-7{Enter}"));
    EXPECT_EQ(drill.FF, 1);
    Save("two-fields");
}

}  // namespace
