/*
 * Builds the ring of upgrade buttons around a building and takes it down again. Init comes first:
 * it stores the building's config and position, moves the ring onto the building and starts
 * dimming the background. CreateButtons then works out the offsets and starts a chain in which
 * each CreateButton call schedules the next through TimeMgr. The chain ends after the last offset
 * or once Close has set _closed. Two flags steer the end: _upgraded refuses further taps while the
 * upgrade effects run, and _closed makes Close act once.
 */
#include "game/ui/upgrade/QuickUpdateCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/QuickUpdateCanvasBuildingGameObject.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void QuickUpdateCanvas::Awake() {
    instance = this;
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
}

// The building's sprites outlive the ring, so they are put on the "Game" layer here, whichever
// layer they were on before. The check on instance keeps a ring from clearing the registration of
// another one.
void QuickUpdateCanvas::OnDestroy() {
    SetHighlightLayer("Game");
    if (instance == this) instance = nullptr;
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
}

void QuickUpdateCanvas::SetHighlightLayer(const char* layer) {
    for (auto& object : _updateGameObjects)
        if (eng::GameObject* o = object.Get())
            for (auto* sprite : o->GetComponentsInChildren<eng::SpriteRenderer>()) sprite->sortingLayerName = layer;
}

void QuickUpdateCanvas::HighLightGameObject() { SetHighlightLayer("UI"); }

// A distance in world units, because CreateButton adds the resulting offsets to a world position.
float QuickUpdateCanvas::GetItemDistance() const {
    return _parkObjIdEnum == parkObjIdEnum(20020) || _parkObjIdEnum == parkObjIdEnum(20040) ? 3.0f : 2.7f;
}

void QuickUpdateCanvas::Init(parkObjIdEnum parkObjId) {
    // Over the whole park (its mask dims every building and guest) and the main page, under the windows.
    if (auto* canvas = GetComponent<eng::Canvas>()) {
        canvas->worldCamera = eng::Ref<eng::Camera>(eng::Camera::main());
        canvas->sortingLayerName = "UI";
    }
    _parkObjIdEnum = parkObjId;
    _buildingConfig = BuildingConfigMgr::Instance().GetBuildingConfig(parkObjId);
    // Emptied first, so a second Init does not keep the previous building in the list.
    _updateGameObjects.clear();
    eng::GameObject* anchor = QuickUpdateCanvasBuildingGameObject::instance
                                  ? QuickUpdateCanvasBuildingGameObject::instance->ObjectOf(parkObjId)
                                  : nullptr;
    // Without an anchor object the ring keeps its own position and lifts nothing.
    if (anchor) {
        _updateGameObjects.emplace_back(anchor);
        _buildingPosition = anchor->transform().position();
        transform().SetPosition(_buildingPosition);
    } else {
        _buildingPosition = transform().position();
    }
    // The mask starts fully transparent and fades to 0.7, so the park darkens gradually instead of
    // in one frame.
    if (eng::Image* mask = bottomImage.Get()) {
        mask->gameObject().SetActive(true);
        mask->color.a = 0;
        upgrade_ui::TweenAlpha(*mask, 0.7f, 0.33f, eng::Ease::InOutSine);
    }
}

// Dividing by count + 1 keeps buttons off the two horizontal ends. With count 3 and radius 2.7 the
// angles are 45, 90 and 135 degrees, giving about (1.9, 1.9), (0, 2.7) and (-1.9, 1.9); the
// reversal then puts (-1.9, 1.9) at index 0. A count of 0 gives an empty list.
std::vector<eng::Vector2> QuickUpdateCanvas::ButtonOffsets(int count, float radius) {
    std::vector<eng::Vector2> offsets;
    for (int k = 1; k <= count; ++k) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count + 1) +
                            GetCanvasRotation();
        offsets.push_back({std::cos(theta) * radius, std::sin(theta) * radius});
    }
    std::reverse(offsets.begin(), offsets.end());
    return offsets;
}

void QuickUpdateCanvas::CreateButtons() {
    if (!_buildingConfig) return;
    upgrade_ui::Show(propertyUpgradeButton, false);
    _offsets = ButtonOffsets(static_cast<int>(_buildingConfig->canUpgradeProperty.size()), GetItemDistance());
    CreateButton(0);
}

void QuickUpdateCanvas::CreateButton(size_t index) {
    if (index >= _offsets.size() || _closed) return;
    eng::Transform* father = propertyUpgradeButtonFather.Get();
    auto* button = upgrade_ui::NewRow(propertyUpgradeButton, father);
    if (button) {
        const eng::Vector3 centre = father->position();
        // Placed before Init, because the button's entry animation reads its current local
        // position as the place to land.
        button->transform().SetPosition({centre.x + _offsets[index].x, centre.y + _offsets[index].y, centre.z});
        button->Init(_buildingConfig->canUpgradeProperty[index], _parkObjIdEnum, _buildingPosition, this);
        _buttons.emplace_back(button);
    }
    if (!TimeMgr::instance) return;
    eng::Ref<QuickUpdateCanvas> self(this);
    // The ring can be destroyed within the interval, so the callback holds a Ref and stops the
    // chain if it is gone.
    TimeMgr::instance->DelayDo(kButtonInterval, [self, index] {
        if (QuickUpdateCanvas* ring = self.Get()) ring->CreateButton(index + 1);
    });
}

// Fades icons, texts and masks alike, but destroys nothing: the buttons go with the ring.
void QuickUpdateCanvas::FadeAllButton() {
    eng::Transform* father = propertyUpgradeButtonFather.Get();
    if (!father) return;
    for (auto* graphic : father->gameObject().GetComponentsInChildren<eng::Graphic>())
        upgrade_ui::TweenAlpha(*graphic, 0, 0.3f);
}

// Ignored once an upgrade is accepted, since OnStarsShown then returns the camera and closes the
// ring itself.
void QuickUpdateCanvas::OnBottomPressed() {
    if (!TakesTaps()) return;
    IUpgradePark::Get().ResumeCamera();
    Close();
}

void QuickUpdateCanvas::Close() {
    if (_closed) return;
    _closed = true;
    eng::Object::Destroy(&gameObject());
}

// Null for another building, and also until the chain has created the BeltGuestNum button.
QuickUpdateCanvasPropertyUpgradeButton* QuickUpdateCanvas::GetSkiLowBeltSpeedItemForTutorial() {
    if (_parkObjIdEnum != parkObjIdEnum::BuildingSkiLowBelt) return nullptr;
    for (auto& button : _buttons)
        if (button && button->GetPropertyId() == PropertyIdEnum::BeltGuestNum) return button.Get();
    return nullptr;
}

}  // namespace game
