#pragma once
#include <string>

#include "engine/data/TemplateFields.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// Text standing in the world. At characterSize 1, 100 font pixels are one world unit.
class TextMesh : public Renderer {
public:
    std::string text;
    int fontSize = 32;
    float characterSize = 1;
    Color color;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    // Size in local units.
    Vector2 LocalSize(RenderBackend& backend) const;
    void Draw(RenderContext& context) const override;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("characterSize", characterSize);
        v("color", color);
        v("anchor", anchor);
        ReflectSorting(v);
    }
};

}  // namespace eng
