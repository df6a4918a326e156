/*
 * Checks how reference coordinates reach output pixels and how text lines are sized and cached,
 * without any window. SurfaceTarget gives both classes under test a software renderer over a
 * surface in memory. Painter tests draw in lower-left reference coordinates and read single pixels
 * back from the top-left output. TextRenderer tests compare texture pointers and sizes to see when
 * a line is made again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "frontend/Painter.h"
#include "frontend/TextRenderer.h"

namespace {

// A software renderer drawing into a plain surface: no display needed.
class SurfaceTarget {
public:
    // Starts from opaque black. If the surface cannot be made, the renderer stays null, so users
    // check Renderer() first.
    SurfaceTarget(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) {
            SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 0, 0, 0, 255));
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        }
    }
    // The renderer draws into the surface, so it has to go first.
    ~SurfaceTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Reads one output pixel, counted from the top left; the point must lie inside the surface.
    // SDL may hold draw commands back in a batch, so without the flush the memory could still show
    // an older picture.
    SDL_Color Pixel(int x, int y) {
        SDL_RenderFlush(renderer_);
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * 4, 4);
        SDL_Color c{};
        SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

::testing::AssertionResult Near(SDL_Color got, SDL_Color want) {
    // Two steps per channel are allowed for rounding when blending. Alpha is not compared.
    auto close = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
                                         << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

TEST(Painter, TheReferenceScreenIsScaledCentredAndNothingSpillsIntoTheBars) {
    // 1080x1920 into 740x960: half size, 100 pixels of bar on each side.
    SurfaceTarget target(740, 960);
    ASSERT_TRUE(target.Renderer()) << SDL_GetError();
    frontend::Painter painter(target.Renderer(), 1080, 1920);
    // The smaller ratio wins: 960 / 1920 = 0.5 against 740 / 1080 = 0.69. The picture is 540 wide,
    // leaving (740 - 540) / 2 = 100 on each side.
    painter.Fit(740, 960);

    const SDL_Color bar{255, 0, 255, 255}, green{0, 255, 0, 255}, red{255, 0, 0, 255};
    painter.FillBars({1, 0, 1, 1});
    painter.SetClip(std::nullopt);
    // Far larger than the reference screen, so it would cover the bars if clearing the clip also
    // lifted the limit at the screen's edge.
    painter.FillRect({-500, -500, 3000, 3000}, {0, 1, 0, 1});
    // Lower-left origin: reference (100, 100) to (300, 300) is output x 150..250, y 810..910.
    painter.FillRect({100, 100, 200, 200}, {1, 0, 0, 1});
    // Half-transparent blends, opaque replaces.
    painter.FillRect({100, 100, 100, 200}, {0, 0, 1, 0.5f});
    // In output pixels this is x 100 to 150 and y 910 to 960, the lower left corner. The white
    // fill after it must not show outside.
    painter.SetClip(engine::Rect{0, 0, 100, 100});
    painter.FillRect({0, 0, 1080, 1920}, {1, 1, 1, 1});

    // Columns 99 and 100, then 639 and 640, pin both edges of the picture to the pixel. At (170,
    // 860) half blue over red gives 128, 0, 128, and the last three points lie inside, right of
    // and above the clip.
    const struct {
        int x, y;
        SDL_Color want;
    } cases[] = {
        {0, 0, bar},       {99, 480, bar},      {100, 480, green}, {639, 480, green}, {640, 480, bar},
        {739, 959, bar},
        {230, 860, red},   {230, 800, green},   {230, 915, green}, {170, 860, {128, 0, 128, 255}},
        {120, 950, {255, 255, 255, 255}},       {160, 950, green}, {120, 900, green},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(target.Pixel(c.x, c.y), c.want)) << c.x << "," << c.y;
}

TEST(Painter, FitsTheReferenceScreenWhicheverSideIsShort) {
    // 540 x 1200 is limited by its width: scale 0.5, height 960, and 240 left over, split into 120
    // above and below. An output of size zero keeps scale 1 and no offset.
    const struct {
        int w, h;
        float scale, x, y;
    } cases[] = {{1080, 1920, 1, 0, 0}, {540, 1200, 0.5f, 0, 120}, {2000, 960, 0.5f, 730, 0}, {0, 0, 1, 0, 0}};
    for (const auto& c : cases) {
        // No renderer is needed, since just the fitting arithmetic is used.
        frontend::Painter painter(nullptr, 1080, 1920);
        painter.Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(painter.Scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(painter.OffsetX(), c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(painter.OffsetY(), c.y) << c.w << "x" << c.h;
    }
}

class TextRendererTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target_.Renderer()) << SDL_GetError();
        // Lines can be made only where a font is found, so a trial line decides whether the test
        // runs or is skipped.
        if (!text_.HasFonts() || !text_.Render("x", false, 10).texture) GTEST_SKIP() << "no fonts on this machine";
    }
    // Must be declared before text_, which takes its renderer. Members are destroyed in reverse
    // order, so text_ also goes while the renderer still exists.
    SurfaceTarget target_{64, 64};
    frontend::TextRenderer text_{target_.Renderer()};
};

TEST_F(TextRendererTest, LinesAreMeasuredInReferencePixelsAndMadeAtOutputSize) {
    const frontend::TextRenderer::Line full = text_.Render("Gold 125", false, 48);
    EXPECT_EQ(full.textureWidth, full.width);
    // The layout must not shift with the window's size: width and height stay in reference pixels,
    // and just the texture is made anew at about half the size. The tolerance of 3 covers fonts
    // rounding their measures.
    text_.SetScale(0.5f);
    const frontend::TextRenderer::Line half = text_.Render("Gold 125", false, 48);
    EXPECT_EQ(half.width, full.width);
    EXPECT_EQ(half.height, full.height);
    EXPECT_NE(half.texture, full.texture);
    EXPECT_NEAR(half.textureWidth, full.width / 2, 3);
    EXPECT_NEAR(half.textureHeight, full.height / 2, 3);
}

// The 5000 different numbers exceed the limit of 4096 cached lines, so old ones have to be dropped
// along the way. A label used in each frame must survive that, which the unchanged texture pointer
// shows.
TEST_F(TextRendererTest, ACounterChangingEveryFrameKeepsTheOtherLinesMade) {
    SDL_Texture* label = text_.Render("Shop", true, 32).texture;
    for (int frame = 0; frame < 5000; ++frame) {
        text_.BeginFrame();
        text_.Render(std::to_string(1000 + frame), false, 48);
        ASSERT_EQ(text_.Render("Shop", true, 32).texture, label) << "made again at frame " << frame;
    }
    EXPECT_LE(text_.CachedCount(), 4096u);
}

}  // namespace
