/*
 * Turns the JSON text of an animation clip into a clip whose keys and events are in time order and
 * whose length covers them all. Load fetches the text by address and hands it to Parse, and either
 * step failing gives null.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace eng {

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, const std::string& name) {
    auto clip = std::make_shared<AnimationClip>();
    if (!FromJson(text, *clip)) {
        Log::Error("Clip unreadable: " + name);
        return nullptr;
    }
    clip->name = name;
    // Drops only the curves with an unknown property and keeps the rest. Doing it first means a
    // dropped curve cannot lengthen the clip.
    std::erase_if(clip->curves, [&](const ClipCurve& curve) {
        if (ClipCurve::PropertyOf(curve.property)) return false;
        Log::Error("Clip " + name + ": unknown property \"" + curve.property + "\" on \"" + curve.path + "\"");
        return true;
    });
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (auto& curve : clip->curves) {
        // A stable sort keeps keys of equal time in file order, and back() is then the latest key:
        // a length of 1 with a last key at 1.5 becomes 1.5.
        std::stable_sort(curve.keys.begin(), curve.keys.end(), byTime);
        if (!curve.keys.empty()) clip->length = std::max(clip->length, curve.keys.back().time);
    }
    std::stable_sort(clip->events.begin(), clip->events.end(), byTime);
    if (!clip->events.empty()) clip->length = std::max(clip->length, clip->events.back().time);
    // A negative length in the file with no keys or events to raise it ends up as 0.
    clip->length = std::max(clip->length, 0.0f);
    return clip;
}

}  // namespace eng

namespace eng {

std::shared_ptr<Asset> AnimationClip::Load(const std::string& address) {
    auto text = AssetCatalog::ReadText(address);
    return text ? Parse(*text, AssetCatalog::NameOf(address)) : nullptr;
}

}  // namespace eng
