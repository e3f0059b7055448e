#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Rect.h"

namespace eng {

// Draws the graphics of one canvas: geometry in an element's local space, taken to the screen through the frame's
// view, with the canvas-group alpha of the element and the clip rectangle of the masks above it.
class UiPainter {
public:
    explicit UiPainter(RenderContext& context) : context_(context) {}

    // Sets what the next graphic draws with.
    void Begin(const std::optional<Rect>& clip, float alpha);
    // Lifts the clip.
    void End();

    const RenderContext& context() const { return context_; }
    float alpha() const { return alpha_; }
    // Triangles; uvs (texture space, v down) may be null for untextured geometry.
    void Mesh(const Transform& transform, const std::vector<Vector2>& local, const std::vector<Vector2>* uvs,
              const std::vector<int>& indices, Color color, const Texture* texture);
    // A rectangle showing the part uv of the texture (fractions, origin at the texture's bottom-left).
    void Quad(const Transform& transform, const Rect& local, Color color, const Texture* texture, const Rect& uv);
    // A line of text filling the local rectangle; size is the text's size in local units.
    void TextLine(const Transform& transform, const std::string& utf8, float size, const Rect& local, Color color);

private:
    Color Faded(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }

    RenderContext& context_;
    std::optional<Rect> clip_;
    bool clipSet_ = false;
    float alpha_ = 1;
};

}  // namespace eng
