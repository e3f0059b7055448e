#pragma once
#include "engine/render/RenderBackend.h"

namespace eng {

// Headless drawing: nothing reaches pixels, text sizes are approximated so layout still works.
class NullBackend : public RenderBackend {
public:
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawGeometry(const Texture*, const Vertex*, int, const int*, int) override {}
    void DrawText(const std::string&, int, const Vertex (&)[4]) override {}
    Vector2 MeasureText(const std::string& utf8, int pixelSize) override;
    void SetClipRect(const std::optional<PixelRect>&) override {}
    bool SaveScreenshot(const std::string& path) override;
    bool Draws() const override { return false; }
};

}  // namespace eng
