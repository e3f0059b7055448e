/*
 * Runs one sculpture base: its picture, the sculpture standing on it and the spots guests watch
 * from. Init must come first, since it loads the price and watching time and fills the spot map
 * that the spot methods depend on. A visit then takes a free spot through
 * TryGetRandomFreeWatchPoint and gets from TryWatch a timed action that frees the spot and settles
 * the visit. Upgrades and the id passed to UpdateSnowSculpture change what is drawn; the id -1
 * means an empty base, which shows a sign and opens the treasure hunt window when clicked.
 */
#include "game/park/zones/snowsculpture/SnowSculptureBaseDevice.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"

namespace game {

// Local height of the sculpture on its base, which depends on the base's level from 1 to 4: level
// 2 gives heights[1] = 0.341, while level 0 or 5 gives 0.
float SnowSculptureBaseDevice::SculptureHeight(int level) {
    static const float heights[] = {0.16f, 0.341f, 0.35f, 0.615f};
    return level >= 1 && level <= 4 ? heights[level - 1] : 0.0f;
}

void SnowSculptureBaseDevice::Init() {
    RefreshData();
    InitAppearance();
    _isWatchPointsFree.clear();
    for (const auto& spot : snowSculptureWatchPoints)
        if (auto* node = spot.Get()) _isWatchPointsFree[node] = true;
    spotsReady_ = true;
    // Room for the full spot list, so the search for a free one need not allocate later.
    _keptFree.reserve(snowSculptureWatchPoints.size());
    changeDeviceImgAction = [this] { ChangeImgAction(); };
}

void SnowSculptureBaseDevice::RefreshData() {
    GetDTO();
    duration = kWatchSeconds;
    basePrice = TryGetPropertyValue(PropertyIdEnum::SellPrice, BigNumber(0));
}

eng::SpriteRenderer* SnowSculptureBaseDevice::BaseSprite() { return gameObject().GetComponent<eng::SpriteRenderer>(); }

eng::SpriteRenderer* SnowSculptureBaseDevice::SculptureSprite() {
    return snowSculptureObj.Get() ? snowSculptureObj->GetComponent<eng::SpriteRenderer>() : nullptr;
}

void SnowSculptureBaseDevice::ShowSculptureObj(bool shown) {
    if (auto* obj = snowSculptureObj.Get()) obj->SetActive(shown);
}

std::string SnowSculptureBaseDevice::BaseImage() {
    if (!_deviceDto || !_deviceDto->deviceConfig) return {};
    const auto names = _deviceDto->deviceConfig->GetImgNameInScene(true);
    return names.empty() ? std::string() : names[0];
}

bool SnowSculptureBaseDevice::InitAppearance() {
    GetDTO();
    if (!_deviceDto || !_deviceDto->deviceConfig) {
        LogUtil::LogWarn(kNoLevelLog);
        return false;
    }
    if (auto* obj = snowSculptureObj.Get()) obj->transform().SetLocalPosition({0, SculptureHeight(_deviceDto->level), 0});
    eng::SpriteRenderer* sprite = BaseSprite();
    // A locked base just has its sprite renderer switched off; it still returns true, as false is
    // kept for missing data.
    if (!_deviceDto->isUnlock) {
        if (sprite) sprite->SetEnabled(false);
        return true;
    }
    if (sprite) sprite->SetEnabled(true);
    PhaseSprite::LoadAndShow(sprite, BaseImage(), false);
    return true;
}

void SnowSculptureBaseDevice::ChangeImgAction() {
    GetDTO();
    if (!_deviceDto || !_deviceDto->deviceConfig) {
        LogUtil::LogWarn(kNoLevelLog);
        return;
    }
    if (auto* obj = snowSculptureObj.Get()) obj->transform().SetLocalPosition({0, SculptureHeight(_deviceDto->level), 0});
    // Fixed before the image loads, so the path taken does not depend on a level reached in the
    // meantime.
    const bool dropIn = _deviceDto->level == 1;
    eng::Ref<SnowSculptureBaseDevice> self(this);
    PhaseSprite::Load(BaseImage(), [self, dropIn](PhaseSprite::SpritePtr loaded) {
        SnowSculptureBaseDevice* base = self.Get();
        if (!base) return;
        eng::SpriteRenderer* sprite = base->BaseSprite();
        auto showSculpture = [self] {
            if (auto* b = self.Get()) b->ShowSculptureObj(true);
        };
        if (!dropIn) {
            // The effect may outlast the renderer, so its callback holds a Ref; the new picture is
            // set there, not when the effect starts.
            eng::Ref<eng::SpriteRenderer> target(sprite);
            ParkEffects::Get().PlayDeviceUpgradeTransformEffect(
                sprite, sprite ? sprite->sprite : nullptr, loaded, base->transform().position(),
                [target, loaded, showSculpture] {
                    if (auto* r = target.Get()) r->sprite = loaded;
                    showSculpture();
                },
                1, 1, 0);
            return;
        }
        if (sprite) {
            sprite->SetEnabled(true);
            sprite->sprite = loaded;
        }
        // The base goes out of view before the drop effect gets it, and the sculpture is shown by
        // the effect's callback.
        base->gameObject().SetActive(false);
        const float scale = base->transform().localScale().x;
        ParkEffects::Get().PlayUnlockDeviceDropEffect({&base->gameObject()}, base->transform().position(), showSculpture,
                                                      true, 0, -10, 2 * scale);
    });
}

void SnowSculptureBaseDevice::MarkSpot(PathFindingNode* node, bool free) {
    auto it = _isWatchPointsFree.find(node);
    // A node that is not one of this base's spots is logged and not added, so the map keeps the
    // set built by Init.
    if (it == _isWatchPointsFree.end()) {
        LogUtil::LogErr(kForeignSpotLog);
        return;
    }
    it->second = free;
}

bool SnowSculptureBaseDevice::HasFreeWatchPoint() const {
    // Keeps an uninitialised base apart from a full one: both answer false, but only the first is
    // logged.
    if (!spotsReady_) {
        LogUtil::LogWarn(kNoSpotMapLog);
        return false;
    }
    for (const auto& [node, free] : _isWatchPointsFree)
        if (free) return true;
    return false;
}

PathFindingNode* SnowSculptureBaseDevice::TryGetRandomFreeWatchPoint() {
    if (!spotsReady_) {
        LogUtil::LogWarn(kNoSpotMapLog);
        return nullptr;
    }
    std::vector<PathFindingNode*>& free = _keptFree;
    free.clear();
    // In the base's own spot order, so a seeded run picks the same spot.
    for (const auto& spot : snowSculptureWatchPoints)
        if (auto it = _isWatchPointsFree.find(spot.Get()); it != _isWatchPointsFree.end() && it->second)
            free.push_back(it->first);
    if (free.empty()) return nullptr;
    PathFindingNode* chosen = free[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
    // Taken at the moment it is chosen, so the next caller cannot get it; a caller that never
    // starts the watch has to free it itself.
    _isWatchPointsFree[chosen] = false;
    return chosen;
}

GuestHandleWithPosResult SnowSculptureBaseDevice::TryWatch(Guest* guest, PathFindingNode* node) {
    eng::Ref<SnowSculptureBaseDevice> self(this);
    eng::Ref<PathFindingNode> spot(node);
    // Without a node the guest watches from the base's own position and no spot is freed
    // afterwards.
    const eng::Vector3 at = node ? node->transform().position() : transform().position();
    return GuestHandleWithPosResult(duration, [self, spot, guest] {
        SnowSculptureBaseDevice* base = self.Get();
        // If the base is gone when the time is up, nothing is freed or settled.
        if (!base) return;
        if (spot.Get()) base->FreeOneWatchPoint(spot.Get());
        base->InteractAndSettleComplete(guest, nullptr);
    }, at);
}

bool SnowSculptureBaseDevice::IsActiveSnowSculpture() {
    return DeviceDataHandler::Instance().IsDeviceUnlock(snowSculptureBaseId) && curSnowSculptureId != -1;
}

void SnowSculptureBaseDevice::UpdateSnowSculpture(int snowSculptureId) {
    // Stored even while the base is locked, although no sculpture is shown then.
    curSnowSculptureId = snowSculptureId;
    if (!DeviceDataHandler::Instance().IsDeviceUnlock(snowSculptureBaseId)) {
        ShowSculptureObj(false);
        return;
    }
    ShowSculptureObj(true);
    std::string image = kEmptySign;
    if (snowSculptureId != -1) {
        const SnowSculptureConfig* config = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(snowSculptureId);
        if (!config) {
            LogUtil::LogWarn(kNoSculptureLog);
            return;
        }
        image = config->imgInScene;
    }
    PhaseSprite::LoadAndShow(SculptureSprite(), image, false);
}

void SnowSculptureBaseDevice::OnClick() {
    // Only an unlocked base without a sculpture reacts; onClick fires even when there is no window
    // manager to open the window.
    if (!DeviceDataHandler::Instance().IsDeviceUnlock(snowSculptureBaseId) || curSnowSculptureId != -1) return;
    if (WindowMgr::instance)
        WindowMgr::instance->ShowAsync<GoTreasureHuntWindow>(WindowPrefabKeyEnum::goTreasureHuntWindow,
                                                             [](GoTreasureHuntWindow* window) {
                                                                 if (window) window->Init();
                                                             });
    onClick.Invoke();
}

void SnowSculptureBaseDevice::SetSortingLayerForTutorial(const std::string& layer) {
    if (auto* sprite = BaseSprite()) sprite->sortingLayerName = layer;
    if (auto* sprite = SculptureSprite()) sprite->sortingLayerName = layer;
}

void SnowSculptureBaseDevice::OnUpgrade() {
    DeviceBase::OnUpgrade();
    GetDTO();
    // Level 1 after an upgrade means the base has just been unlocked, so its disabled sprite must
    // be switched on.
    const bool justUnlocked = _deviceDto && _deviceDto->level == 1;
    if (justUnlocked) InitAppearance();
    if (SnowSculptureZoneMgr::instance) SnowSculptureZoneMgr::instance->UpdateShowSculptures();
    // Comes after UpdateShowSculptures, so the sculpture ends up hidden whatever that call showed;
    // the first base stays in view.
    if (justUnlocked && snowSculptureBaseId != parkObjIdEnum::SnowSculptureBase1) {
        ShowSculptureObj(false);
        gameObject().SetActive(false);
    }
}

void SnowSculptureBaseDevice::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum) {
    // Whichever property changed, the price is read again; changes to other objects are ignored.
    if (parkObjId == snowSculptureBaseId) RefreshData();
}

}  // namespace game
