#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipCurve.h"
#include "engine/anim/ClipEvent.h"
#include "engine/assets/Asset.h"

namespace eng {

// A keyframed clip (assets/Clip/*.json): curves over position, scale, colour, sprite and active, and events.
// Files under "Clip/" load as this kind of asset.
class AnimationClip : public Asset {
public:
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    template <class V>
    void Reflect(V& v) {
        v("length", length);
        v("loop", loop);
        v("curves", curves);
        v("events", events);
    }

    // Null (one error line) when the text does not fit. Curves of an unknown property are dropped with an error
    // line; keys and events are put in time order; the length covers the last key and event.
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, const std::string& name);
    // The asset loader: null for a missing or unreadable file.
    static std::shared_ptr<Asset> Load(const std::string& address);
};

}  // namespace eng
