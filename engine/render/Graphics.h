#pragma once
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace eng {

// The frame's drawing: every enabled renderer on an active object, in one draw list sorted by layer, order,
// depth and hierarchy, drawn through the main camera by the installed backend; then the ScreenOverlays on top.
// Frames are drawn only where they go somewhere: with a backend that draws nothing (the null one) or while
// frames are held back (a headless run that wants only its last picture) the render phase builds no list and
// lays out no text; the list is made when asked for.
class Graphics {
public:
    // Takes the backend and draws in the engine's render phase from then on.
    static void Install(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* Backend();
    // Moves on with every Install, so what was measured through one backend is not taken for another's.
    static unsigned BackendGeneration();
    // Draws the frame now, whatever the backend.
    static void RenderFrame();
    // While held, the render phase draws nothing (a later RenderFrame or SaveScreenshot draws).
    static void SetHoldFrames(bool hold);
    // The draw list of the last frame (also with the null backend, built on this call for an undrawn frame).
    static const DrawList& LastDrawList();
    // Fills list with the active scene's renderers, sorted.
    static void Collect(DrawList& list);
    static bool SaveScreenshot(const std::string& path);

private:
    static void RenderPhase();
};

}  // namespace eng
