#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace rendertest {

// One call that reached the backend: a piece of geometry, a text or a clip change, with the box it covers.
struct Drawn {
    std::string kind;  // "geometry", "text", "clip", "unclip"
    eng::Color color;
    eng::Vector2 min, max;
    std::string text;
};

// Records every drawing call of a frame in order; text sizes are the approximate ones.
class RecordingBackend : public eng::RenderBackend {
public:
    explicit RecordingBackend(std::vector<Drawn>* out) : drawn_(out) {}
    void BeginFrame(eng::Color) override {}
    void EndFrame() override {}
    void DrawGeometry(const eng::Texture*, const eng::Vertex* v, int n, const int*, int) override {
        if (n > 0) drawn_->push_back(Box("geometry", v, n, ""));
    }
    void DrawText(const std::string& utf8, int, const eng::Vertex (&quad)[4]) override {
        drawn_->push_back(Box("text", quad, 4, utf8));
    }
    eng::Vector2 MeasureText(const std::string& s, int size) override { return ApproximateTextSize(s, size); }
    void SetClipRect(const std::optional<eng::PixelRect>& rect) override {
        drawn_->push_back({rect ? "clip" : "unclip", {}, {}, {}, ""});
    }
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    static Drawn Box(const std::string& kind, const eng::Vertex* v, int n, const std::string& text) {
        Drawn d{kind, v[0].color, v[0].position, v[0].position, text};
        for (int i = 1; i < n; ++i) {
            d.min = {std::min(d.min.x, v[i].position.x), std::min(d.min.y, v[i].position.y)};
            d.max = {std::max(d.max.x, v[i].position.x), std::max(d.max.y, v[i].position.y)};
        }
        return d;
    }
    std::vector<Drawn>* drawn_;
};

}  // namespace rendertest
