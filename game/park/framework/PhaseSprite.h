#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Loads an indoor scene sprite of a building's phase into a renderer: at once, or after an upgrade through the
// sprite swap effect, whose completion sets it.
class PhaseSprite {
public:
    using SpritePtr = std::shared_ptr<eng::Sprite>;

    static void Load(const std::string& key, std::function<void(SpritePtr)> done);
    static void Show(eng::SpriteRenderer* renderer, SpritePtr sprite, bool withEffect);
    static void LoadAndShow(eng::SpriteRenderer* renderer, const std::string& key, bool withEffect);
};

}  // namespace game
