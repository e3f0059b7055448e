#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/BuildingBase.h"

namespace game {

// A building drawn by one sprite, the first image of its phase: shown when it starts, swapped through the sprite
// swap effect after an upgrade.
class SingleSpriteBuilding : public BuildingBase {
public:
    void Start() override { Init(); }
    void Init() override;
    void OnUpgrade() override;

protected:
    virtual eng::SpriteRenderer* PhaseRenderer() = 0;

private:
    void ShowPhaseSprite(bool withEffect);
};

}  // namespace game
