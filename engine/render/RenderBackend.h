#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {

// A corner of a triangle in screen pixels (origin bottom-left, y up), with its colour and texture coordinate.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// What the draw list draws through. The null backend draws nothing but still answers text sizes.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    // Triangles; texture may be null for plain colour.
    virtual void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    // The text drawn into the quad given by its corners (bottom-left, bottom-right, top-right, top-left).
    virtual void DrawText(const std::string& utf8, int pixelSize, const Vertex (&quad)[4]) = 0;
    // Size in pixels of the text, lines split at '\n'.
    virtual Vector2 MeasureText(const std::string& utf8, int pixelSize) = 0;
    // Limits drawing to an axis-aligned screen rectangle; nullopt lifts the limit.
    virtual void SetClipRect(const std::optional<PixelRect>& rect) = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // False for a backend that puts nothing anywhere: frames are then not drawn unless asked for.
    virtual bool Draws() const { return true; }

    // Text size without a font: Latin half a square, wide (CJK) characters a full one.
    static Vector2 ApproximateTextSize(std::string_view utf8, int pixelSize);
};

}  // namespace eng
