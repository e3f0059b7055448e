/*
 * Draws a skeleton made of a single picture through a backend that records instead of rendering,
 * then checks the corners, texture, opacity and label that come out. The fixture starts a headless
 * engine, loads the skeleton from the test fixtures and sets up a view with round numbers. Draw
 * makes one figure draw and returns its last piece, and World turns that piece's screen corners
 * back into units. The expected values can therefore be written in the skeleton's own measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace {

// Keeps what is drawn: each piece of geometry's texture and screen corners, and the texts.
class Recorder : public eng::RenderBackend {
public:
    // The texture is borrowed and serves only for comparing addresses. The alpha is that of the
    // first vertex, or 0 for a piece without vertices.
    struct Piece {
        const eng::Texture* texture;
        std::vector<eng::Vector2> points;
        float alpha;
    };
    std::vector<Piece> pieces;
    std::vector<std::string> texts;
    void BeginFrame(eng::Color) override {}
    void EndFrame() override {}
    // Copies the positions out, so a piece does not depend on the caller's vertex array after the
    // call. The indices are ignored, as the tests look at corners and not at triangles.
    void DrawGeometry(const eng::Texture* texture, const eng::Vertex* v, int count, const int*, int) override {
        Piece piece{texture, {}, count > 0 ? v[0].color.a : 0};
        for (int i = 0; i < count; ++i) piece.points.push_back(v[i].position);
        pieces.push_back(piece);
    }
    void DrawText(const std::string& text, int, const eng::Vertex (&)[4]) override { texts.push_back(text); }
    eng::Vector2 MeasureText(const std::string& s, int size) override { return ApproximateTextSize(s, size); }
    void SetClipRect(const std::optional<eng::PixelRect>&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

// A kite picture 1 × 2 units on a 100-pixels-a-unit view centred on the origin (screen y grows up the view).
class SpriteFigureTest : public ::testing::Test {
protected:
    // The order matters: the engine has to be up and the root set before Load, whose address is
    // relative to that root.
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::AssetCatalog::SetRoot(SNOWFIELD_FIXTURES "/anim");
        data = std::static_pointer_cast<eng::SkeletonData>(eng::SkeletonData::Load("Skeleton/Kite.json"));
        ASSERT_TRUE(data);
        view.position = {0, 0, -10};
        // Half the view's height in units: 10 units over 1000 pixels make 100 pixels a unit, with
        // the origin at pixel (500, 500). World relies on these numbers.
        view.orthographicSize = 5;
        view.aspect = 1;
        view.pixelWidth = view.pixelHeight = 1000;
        holder = eng::GameObject::Create("kite");
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    // The result refers into recorder.pieces and is valid until the next Draw clears it. An ASSERT
    // cannot be used in a function that returns a value, so a draw without pieces is reported and
    // then answered with a static empty piece, which keeps the reference valid.
    const Recorder::Piece& Draw(const std::string& skin, const std::string& animation, float time) {
        recorder.pieces.clear();
        recorder.texts.clear();
        eng::SkeletonMesh mesh{skin, animation, time, 1};
        eng::RenderContext context(recorder, view);
        eng::SkeletonFigure::Draw(context, holder->transform(), *data, mesh, 1);
        EXPECT_FALSE(recorder.pieces.empty());
        static const Recorder::Piece none{};
        return recorder.pieces.empty() ? none : recorder.pieces.back();
    }
    // Corner i in world units from the screen centre.
    static eng::Vector2 World(const Recorder::Piece& piece, int i) {
        // Pixel 550 becomes (550 - 500) / 100 = 0.5 units.
        return {(piece.points[i].x - 500) / 100, (piece.points[i].y - 500) / 100};
    }

    std::shared_ptr<eng::SkeletonData> data;
    eng::OrthographicView view;
    eng::GameObject* holder = nullptr;
    Recorder recorder;
};

void ExpectNear(eng::Vector2 got, eng::Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST_F(SpriteFigureTest, ThePictureStandsOnItsFootAndMovesWithTheAnimation) {
    // With a placeholder the figure would be drawn another way, and the corner checks below would
    // fail for a misleading reason.
    ASSERT_TRUE(data->image && !data->image->IsPlaceholder());
    struct Case {
        const char* animation;
        float time;
        // These name the picture's own corners, wherever they end up. A quarter turn to the left
        // takes (x, y) to (-y, x), so (-0.5, 0) lands on (0, -0.5) and (0.5, 2) on (-2, 0.5).
        eng::Vector2 bottomLeft, topRight;
    };
    // Still: the box itself. Rock by 90° a quarter into the loop: tipped over on its foot to the left.
    // Bob by half its height a quarter in: lifted by 1 unit.
    const Case cases[] = {
        {"still", 0.25f, {-0.5f, 0}, {0.5f, 2}},
        {"rock", 0.25f, {0, -0.5f}, {-2, 0.5f}},
        {"rock", 0.5f, {-0.5f, 0}, {0.5f, 2}},
        {"bob", 0.25f, {-0.5f, 1}, {0.5f, 3}},
    };
    for (const Case& c : cases) {
        const Recorder::Piece& piece = Draw("default", c.animation, c.time);
        ASSERT_EQ(piece.points.size(), 4u) << c.animation;
        EXPECT_EQ(piece.texture, data->image->texture.get()) << c.animation;
        // Corners 0 and 2 lie diagonally opposite, which is enough to fix the position, turn and
        // size of the rectangle.
        ExpectNear(World(piece, 0), c.bottomLeft, c.animation);
        ExpectNear(World(piece, 2), c.topRight, c.animation);
        EXPECT_TRUE(recorder.texts.empty()) << c.animation;
    }
    EXPECT_FLOAT_EQ(Draw("faded", "still", 0).alpha, 0.5f);
}

TEST_F(SpriteFigureTest, AMissingPictureFallsBackToThePlainFigureWithItsLabel) {
    Draw("lost", "rock", 0);
    // Draw has already reported a failure if there were no pieces, so this loop cannot pass
    // unnoticed on an empty list. The label is the animation's name, not the skin's.
    for (const auto& piece : recorder.pieces) EXPECT_EQ(piece.texture, nullptr);
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"rock"}));
}

}  // namespace
