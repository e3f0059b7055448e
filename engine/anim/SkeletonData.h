#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimationData.h"
#include "engine/anim/SkeletonSkinData.h"
#include "engine/assets/Asset.h"
#include "engine/core/Vector.h"

namespace eng {

class Sprite;

// The shared description of a skeleton (assets/Skeleton/*.json): its animations, its skins and the size of its
// placeholder figure. Read-only once parsed. Files under "Skeleton/" load as this kind of asset.
class SkeletonData : public Asset {
public:
    std::vector<SkeletonAnimationData> animations;
    std::vector<SkeletonSkinData> skins;
    std::string defaultSkin = "default";
    // Size of the placeholder figure in world units.
    float width = 0.6f;
    float height = 1.2f;
    // What the stand-in draws: "person", "snowman", "bird", "flag", "sprite" (a picture moved by the animation's
    // motion), or a plain tinted figure labelled with its pose.
    std::string figure;
    // A sprite figure's picture (an image address), for skins and animations that name none.
    std::string sprite;
    // Filled when the skeleton is loaded; not read from the file.
    std::shared_ptr<const Sprite> image;

    template <class V>
    void Reflect(V& v) {
        v("animations", animations);
        v("skins", skins);
        v("defaultSkin", defaultSkin);
        v("width", width);
        v("height", height);
        v("figure", figure);
        v("sprite", sprite);
    }

    // Null (one error line naming the skeleton) when the text does not fit; events are put in time order and a
    // negative duration becomes 0.
    static std::shared_ptr<SkeletonData> Parse(std::string_view text, const std::string& name);
    // The asset loader: null for a missing or unreadable file.
    static std::shared_ptr<Asset> Load(const std::string& address);
    // Loads the pictures a sprite figure names (the skeleton's, each skin's, each animation's).
    void LoadImages();

    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    // The length of the longest animation name, and of the longest skin name (the default skin's included): the
    // room a copy of any of them needs.
    size_t LongestAnimationName() const;
    size_t LongestSkinName() const;
    const SkeletonSkinData* FindSkin(std::string_view skinName) const;
    // The skin's colour, white for an unknown skin or one without a colour.
    Color SkinColor(std::string_view skinName) const;
    // A colour given as r, g, b[, a]; the fallback when it has fewer than three parts.
    static Color ColorOf(const std::vector<float>& parts, Color fallback);
};

}  // namespace eng
