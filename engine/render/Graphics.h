#pragma once
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace eng {

// The frame's drawing: every enabled renderer on an active object, in one draw list sorted by layer, order,
// depth and hierarchy, drawn through the main camera by the installed backend; then the ScreenOverlays on top.
class Graphics {
public:
    // Takes the backend and draws in the engine's render phase from then on.
    static void Install(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* Backend();
    static void RenderFrame();
    // The draw list of the last frame (also filled with the null backend).
    static const DrawList& LastDrawList();
    // Fills list with the active scene's renderers, sorted.
    static void Collect(DrawList& list);
    static bool SaveScreenshot(const std::string& path);
};

}  // namespace eng
