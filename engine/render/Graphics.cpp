/*
 * Draws the frame from a hook on the engine's render phase. When the backend draws and frames are
 * not held, enabled renderers are collected into a sorted list and drawn through the main camera,
 * followed by the overlays. Otherwise renderers with undrawn work get their call and the list is
 * marked stale, to be rebuilt when LastDrawList or SaveScreenshot needs it. All of this shares one
 * GraphicsState, which a Registry callback resets.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"

namespace eng {
namespace {

struct GraphicsState {
    std::unique_ptr<RenderBackend> backend;
    DrawList list;
    // The list is not the last frame's: that frame was not drawn.
    bool listStale = false;
    bool hold = false;
    int hook = 0;
    // The renderers with work in a frame that is not drawn, as of the hierarchy version `undrawnAt`.
    std::vector<Renderer*> undrawn;
    uint64_t undrawnAt = 0;
};

GraphicsState& State() {
    static GraphicsState state;
    static bool registered = false;
    if (!registered) {
        // The flag lives outside GraphicsState, so a reset does not lead to a second registration.
        registered = true;
        Registry::Add([] {
            Engine::RemoveHook(State().hook);
            State() = GraphicsState{};
        });
    }
    return state;
}

// Kept out of GraphicsState so that a reset does not start the count again and repeat an earlier
// backend's number.
unsigned g_backendGeneration = 0;

}  // namespace

unsigned Graphics::BackendGeneration() { return g_backendGeneration; }

void Graphics::Install(std::unique_ptr<RenderBackend> backend) {
    ++g_backendGeneration;
    auto& s = State();
    s.backend = std::move(backend);
    // Without this a second Install would leave two hooks and render each frame twice.
    if (s.hook) Engine::RemoveHook(s.hook);
    s.hook = Engine::AddHook(FramePhase::Render, [] { RenderPhase(); });
}

void Graphics::SetHoldFrames(bool hold) { State().hold = hold; }

void Graphics::RenderPhase() {
    auto& s = State();
    if (!s.backend) return;
    if (s.backend->Draws() && !s.hold) {
        RenderFrame();
        return;
    }
    // Scanning all renderers is kept for when the hierarchy has changed; other undrawn frames
    // reuse the list.
    if (s.undrawnAt != HierarchyVersion::Current()) {
        s.undrawn.clear();
        for (Renderer* renderer : GameObject::ObjectsOfType<Renderer>())
            if (renderer->HasUndrawnWork()) s.undrawn.push_back(renderer);
        s.undrawnAt = HierarchyVersion::Current();
    }
    // Enabled is checked here, not in the scan, so switching a renderer on or off counts without a
    // rebuild.
    for (Renderer* renderer : s.undrawn)
        if (renderer->enabled()) renderer->Undrawn();
    s.listStale = true;
}

RenderBackend* Graphics::Backend() { return State().backend.get(); }

void Graphics::Collect(DrawList& list) {
    list.Clear();
    for (Renderer* renderer : GameObject::ObjectsOfType<Renderer>())
        if (renderer->enabled()) list.Add(renderer->Key(), renderer);
    list.KeepRoom();
    list.Sort();
}

void Graphics::RenderFrame() {
    auto& s = State();
    if (!s.backend) return;
    Collect(s.list);
    s.listStale = false;
    Camera* camera = Camera::main();
    // With no camera the frame still begins, in black, and the overlays are still drawn.
    s.backend->BeginFrame(camera ? camera->backgroundColor : Color::black());
    if (camera) {
        OrthographicView view = camera->View();
        RenderContext context(*s.backend, view);
        for (const auto& entry : s.list.Entries()) entry.drawable->Draw(context);
    }
    ScreenOverlays::DrawAll(*s.backend);
    s.backend->EndFrame();
}

const DrawList& Graphics::LastDrawList() {
    auto& s = State();
    // Collects without drawing, so a caller gets the current order even after frames that were not
    // drawn.
    if (s.listStale) {
        Collect(s.list);
        s.listStale = false;
    }
    return s.list;
}

bool Graphics::SaveScreenshot(const std::string& path) {
    if (!State().backend) {
        Log::Error("No screenshot without a drawing backend: " + path);
        return false;
    }
    // A held-back frame is drawn now, so the picture is the last frame's.
    if (State().hold || State().listStale) RenderFrame();
    return State().backend->SaveScreenshot(path);
}

}  // namespace eng
