#pragma once

namespace eng {

class RenderContext;

// Anything that takes part in the frame's draw list: sprites, world texts, skeletons, particles, canvases.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(RenderContext& context) const = 0;
};

}  // namespace eng
