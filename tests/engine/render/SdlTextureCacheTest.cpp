#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/WritableTexture.h"

namespace {

void DrawQuad(eng::SdlBackend& backend, const eng::Texture& texture) {
    const eng::Vertex quad[4] = {{{0, 0}, eng::Color::white(), {0, 0}},
                                 {{0, 16}, eng::Color::white(), {0, 1}},
                                 {{16, 16}, eng::Color::white(), {1, 1}},
                                 {{16, 0}, eng::Color::white(), {1, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(&texture, quad, 4, indices, 6);
}

// A scratched cover is re-applied every frame; each Apply is a new texture and the one it replaced must not stay
// on the renderer, while a texture still in use keeps its upload.
TEST(SdlTextureCache, ReappliedImagesDoNotPileUpOnTheRenderer) {
    auto backend = eng::SdlBackend::CreateOffscreen(32, 32);
    ASSERT_TRUE(backend);
    eng::WritableTexture cover(16, 16, eng::Color::white());
    auto kept = eng::WritableTexture(4, 4, eng::Color::white()).Apply();
    for (int frame = 0; frame < 5; ++frame) {
        cover.SetAlpha(frame, frame, 0);
        cover.Apply();
        backend->BeginFrame(eng::Color::clear());
        DrawQuad(*backend, *kept);
        DrawQuad(*backend, *cover.texture());
        backend->EndFrame();
        EXPECT_EQ(backend->TextureCount(), 2u) << "frame " << frame;
    }
    kept.reset();
    cover.Apply();
    DrawQuad(*backend, *cover.texture());
    EXPECT_EQ(backend->TextureCount(), 1u);
}

}  // namespace
