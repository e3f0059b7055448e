/*
 * Dims the screen and centres a caption with the seconds left on it for as long as RewardedAds
 * reports an ad on show. Install hands Draw to ScreenOverlays, and Draw asks for the remaining
 * time itself, so there is no state to keep here. Veil, panel and text go down in that order, each
 * over the one before.
 */
#include "engine/bridge/AdCountdownOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/bridge/RewardedAds.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlays.h"

namespace eng {
namespace {

const Color kVeil{0, 0, 0, 0.6f};
const Color kPanel{0.12f, 0.14f, 0.2f, 0.95f};
const Color kInk{1, 1, 1, 1};

// The corners go round the rectangle from min, so FillRect's triangles 0-1-2 and 0-2-3 share the
// min-max diagonal.
void Corners(Vector2 min, Vector2 max, Color color, Vertex (&out)[4]) {
    out[0] = {min, color, {0, 0}};
    out[1] = {{max.x, min.y}, color, {1, 0}};
    out[2] = {max, color, {1, 1}};
    out[3] = {{min.x, max.y}, color, {0, 1}};
}

void FillRect(RenderBackend& backend, Vector2 min, Vector2 max, Color color) {
    Vertex quad[4];
    Corners(min, max, color, quad);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(nullptr, quad, 4, indices, 6);
}

}  // namespace

int AdCountdownOverlay::Install() { return ScreenOverlays::Add(&AdCountdownOverlay::Draw); }

// 2.1 seconds gives "AD 3"; the floor of 1 keeps a last instant from reading "AD 0".
std::string AdCountdownOverlay::Caption(double secondsLeft) {
    return "AD " + std::to_string(std::max(1, static_cast<int>(std::ceil(secondsLeft))));
}

void AdCountdownOverlay::Draw(RenderBackend& backend) {
    const auto left = RewardedAds::Instance().ShowingSecondsLeft();
    if (!left) return;
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    FillRect(backend, {0, 0}, screen, kVeil);

    const std::string caption = Caption(*left);
    const int pixels = std::max(12, Screen::Width() / 10);
    const Vector2 text = backend.MeasureText(caption, pixels);
    const Vector2 centre = screen * 0.5f;
    // At least 30% of the screen's width, so a short caption still gets a wide panel.
    const Vector2 half{std::max(text.x, screen.x * 0.3f) * 0.5f + pixels * 0.5f, text.y * 0.5f + pixels * 0.4f};
    FillRect(backend, centre - half, centre + half, kPanel);

    Vertex quad[4];
    Corners(centre - text * 0.5f, centre + text * 0.5f, kInk, quad);
    backend.DrawText(caption, pixels, quad);
}

}  // namespace eng
