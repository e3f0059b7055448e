/*
 * Turns a skeleton's JSON text into data and answers lookups by name. Load reads the text, has
 * Parse check and order it, then fetches the pictures; Parse alone leaves the images null. Lookups
 * scan the lists in order, so the first of two equal names wins, and the pointers they return
 * point into those lists.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"

namespace eng {

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& name) {
    auto data = std::make_shared<SkeletonData>();
    if (!FromJson(text, *data)) {
        Log::Error("Skeleton data unreadable: " + name);
        return nullptr;
    }
    // Set after reading, so the name comes from the caller.
    data->name = name;
    for (auto& animation : data->animations) {
        animation.duration = std::max(animation.duration, 0.0f);
        // A stable sort keeps events with equal times in the order they were written.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
    }
    return data;
}

std::shared_ptr<Asset> SkeletonData::Load(const std::string& address) {
    auto text = AssetCatalog::ReadText(address);
    if (!text) return nullptr;
    std::shared_ptr<SkeletonData> data = Parse(*text, AssetCatalog::NameOf(address));
    if (data) data->LoadImages();
    return data;
}

void SkeletonData::LoadImages() {
    // A missing picture comes back as a placeholder, which the figure does not draw: it falls back to the plain
    // figure with its label, so the gap shows.
    auto load = [](const std::string& address) -> std::shared_ptr<const Sprite> {
        // An empty address stays null, which lets the figure fall through to the next picture in
        // line.
        return address.empty() ? nullptr : Sprite::Load(address);
    };
    image = load(sprite);
    for (auto& skin : skins) skin.image = load(skin.sprite);
    for (auto& animation : animations) animation.image = load(animation.sprite);
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

size_t SkeletonData::LongestAnimationName() const {
    size_t longest = 0;
    for (const auto& animation : animations) longest = std::max(longest, animation.name.size());
    return longest;
}

size_t SkeletonData::LongestSkinName() const {
    // The default skin need not be among the skins, yet Skeleton starts with its name.
    size_t longest = defaultSkin.size();
    for (const auto& skin : skins) longest = std::max(longest, skin.name.size());
    return longest;
}

const SkeletonSkinData* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins)
        if (skin.name == skinName) return &skin;
    return nullptr;
}

// Three parts give an opaque colour: {1, 0.5, 0} becomes {1, 0.5, 0, 1}. Parts beyond the fourth
// are ignored.
Color SkeletonData::ColorOf(const std::vector<float>& parts, Color fallback) {
    if (parts.size() < 3) return fallback;
    return {parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : 1.0f};
}

Color SkeletonData::SkinColor(std::string_view skinName) const {
    const SkeletonSkinData* skin = FindSkin(skinName);
    return skin ? ColorOf(skin->color, Color::white()) : Color::white();
}

}  // namespace eng
