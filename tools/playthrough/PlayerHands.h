#pragma once
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace playthrough {

// The player's finger on the screen: every touch goes through the engine's input, one frame at a time, so what
// is hidden, covered or masked does not get it. `frame` runs one frame of the game.
class PlayerHands {
public:
    explicit PlayerHands(std::function<void()> frame) : frame_(std::move(frame)) {}

    // Where an interface element's centre is on the screen (pixels, origin bottom-left).
    static eng::Vector2 UiCentre(const eng::GameObject& element) {
        eng::Vector3 corners[4];
        static_cast<const eng::RectTransform&>(element.transform()).GetWorldCorners(corners);
        return WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    static eng::Vector2 WorldToScreen(eng::Vector3 world) {
        const eng::Camera* camera = eng::Camera::main();
        if (!camera) return {-1, -1};
        const eng::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static bool OnScreen(eng::Vector2 at) {
        return at.x >= 0 && at.y >= 0 && at.x < eng::Screen::Width() && at.y < eng::Screen::Height();
    }
    static eng::Vector2 ScreenCentre() { return {eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.5f}; }

    void Tap(eng::Vector2 at) {
        eng::Input::PressTouch(0, at);
        frame_();
        eng::Input::ReleaseTouch(0, at);
        frame_();
        ++taps_;
    }
    void TapUi(const eng::GameObject& element) { Tap(VisiblePoint(element)); }

    // A point of the element that nothing else covers, its centre first, then a grid over it (a full-screen mask
    // behind a window shows only around the window); its centre when no point shows.
    static eng::Vector2 VisiblePoint(const eng::GameObject& element) {
        const eng::Vector2 centre = UiCentre(element);
        if (Uncovered(element, centre)) return centre;
        eng::Vector3 c[4];
        static_cast<const eng::RectTransform&>(element.transform()).GetWorldCorners(c);
        const eng::Vector2 low = WorldToScreen(c[0]), high = WorldToScreen(c[2]);
        for (int row = 1; row < kGrid; ++row)
            for (int column = 1; column < kGrid; ++column) {
                const eng::Vector2 at{low.x + (high.x - low.x) * static_cast<float>(column) / kGrid,
                                      low.y + (high.y - low.y) * static_cast<float>(row) / kGrid};
                if (OnScreen(at) && Uncovered(element, at)) return at;
            }
        return centre;
    }

    // Whether what shows on top at `at` is the element or a part of it.
    static bool Uncovered(const eng::GameObject& element, eng::Vector2 at) {
        const auto hits = eng::EventSystem::RaycastAll(at);
        if (hits.empty()) return false;
        for (const eng::Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
            if (&t->gameObject() == &element) return true;
        return false;
    }

    // A slow drag that holds still before lifting, so a list or the camera does not fling on.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps = 12) {
        eng::Input::PressTouch(0, from);
        frame_();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            eng::Input::MoveTouch(0, from + (to - from) * t);
            frame_();
        }
        for (int i = 0; i < 6; ++i) {
            eng::Input::MoveTouch(0, to);
            frame_();
        }
        eng::Input::ReleaseTouch(0, to);
        frame_();
        ++drags_;
    }

    // Two fingers pressed together `fromSpread` pixels apart across `centre`, moved to `toSpread` and lifted
    // together: fingers coming closer zoom the park out, going apart zoom it in.
    void Pinch(eng::Vector2 centre, float fromSpread, float toSpread, int steps = 12) {
        auto fingers = [centre](float spread, int id) { return centre + eng::Vector2{id == 0 ? -spread / 2 : spread / 2, 0}; };
        eng::Input::PressTouch(0, fingers(fromSpread, 0));
        eng::Input::PressTouch(1, fingers(fromSpread, 1));
        frame_();
        for (int i = 1; i <= steps; ++i) {
            const float spread = fromSpread + (toSpread - fromSpread) * static_cast<float>(i) / static_cast<float>(steps);
            eng::Input::MoveTouch(0, fingers(spread, 0));
            eng::Input::MoveTouch(1, fingers(spread, 1));
            frame_();
        }
        eng::Input::ReleaseTouch(0, fingers(toSpread, 0));
        eng::Input::ReleaseTouch(1, fingers(toSpread, 1));
        frame_();
        ++pinches_;
    }

    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) frame_();
    }

    int taps() const { return taps_; }
    int drags() const { return drags_; }
    int pinches() const { return pinches_; }

private:
    static constexpr int kGrid = 8;

    std::function<void()> frame_;
    int taps_ = 0;
    int drags_ = 0;
    int pinches_ = 0;
};

}  // namespace playthrough
