#include "game/features/orders/materials/GatherMaterialPlaceItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/DateUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/materials/GatherMaterialPlaceMgr.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

namespace {

constexpr eng::Color kCoinShort{239 / 255.f, 126 / 255.f, 87 / 255.f, 1};
constexpr eng::Color kCoinEnough{148 / 255.f, 113 / 255.f, 87 / 255.f, 1};

MaterialDataHandler& Materials() { return MaterialDataHandler::Instance(); }

void SetActive(eng::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void Toast(const std::string& key) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(LocalizationMgr::GetText(key), 1);
}

}  // namespace

void GatherMaterialPlaceItem::Init(const MaterialPitConfig* config, GatherMaterialWindow* window) {
    _config = config;
    gather = window;
    RefreshViewGather();
    if (btn) btn->onClick.AddListener(eng::Delegate<>::Method(this, &GatherMaterialPlaceItem::PlaceUnLock));
}

void GatherMaterialPlaceItem::RefreshViewGather() {
    if (_config) SetViewGather(Materials().GetMaterialPitState(_config->id));
}

void GatherMaterialPlaceItem::SetPitPicture(size_t index) {
    if (!gatherBodyBgImg || !_config || _config->img.size() <= index) return;
    CommonClassExtension::SetMaterialSpriteAsync(gatherBodyBgImg.Get(), _config->img[index], {});
}

void GatherMaterialPlaceItem::SetMaterialIcon(int materialId) {
    auto pair = MaterialConfigMgr::Instance().GetMaterialConfigsById(materialId);
    if (!gatherBodyImg || !pair || !pair->itemConfig) return;
    CommonClassExtension::SetMaterialSpriteAsync(gatherBodyImg.Get(), pair->itemConfig->img, {});
    if (_config->zoneId == MaterialZoneIdEnum::PolarIceFishing)
        gatherBodyImg->transform().SetLocalPosition({7, -27.5f, 0});
}

void GatherMaterialPlaceItem::HideCosts() {
    SetActive(expTxt ? &expTxt->gameObject() : nullptr, false);
    SetActive(coinTxt ? &coinTxt->gameObject() : nullptr, false);
}

void GatherMaterialPlaceItem::SetViewGather(MaterialPitStateEnum type) {
    if (!_config) return;
    SetActive(gatherBodyBgImg ? &gatherBodyBgImg->gameObject() : nullptr, true);
    eng::GameObject* icon = gatherBodyImg ? &gatherBodyImg->gameObject() : nullptr;
    const int materialId = Materials().GetMaterialIdByPit(_config->id);
    HideCosts();
    switch (type) {
        case MaterialPitStateEnum::Locked:
            SetPitPicture(0);
            SetActive(icon, false);
            SetActive(progressBarBg.Get(), false);
            SetActive(borderObj.Get(), false);
            SetActive(lockIcon.Get(), true);
            ViewLackThing();
            break;
        case MaterialPitStateEnum::Working: {
            SetPitPicture(1);
            SetMaterialIcon(materialId);
            SetActive(icon, true);
            SetActive(progressBarBg.Get(), true);
            SetActive(borderObj.Get(), false);
            auto pair = MaterialConfigMgr::Instance().GetMaterialConfigsById(materialId);
            DoProgress(Materials().GetMaterialPitStartWorkingTime(_config->id),
                       pair ? pair->materialConfig->productSec : 0);
            break;
        }
        case MaterialPitStateEnum::Idle:
            SetPitPicture(2);
            SetActive(icon, false);
            SetActive(progressBarBg.Get(), false);
            SetActive(borderObj.Get(), false);
            SetActive(lockIcon.Get(), false);
            break;
        case MaterialPitStateEnum::Complete: {
            auto pair = MaterialConfigMgr::Instance().GetMaterialConfigsById(materialId);
            if (pair && gatherBodyBgImg)
                CommonClassExtension::SetMaterialSpriteAsync(gatherBodyBgImg.Get(), pair->materialConfig->img, {});
            SetMaterialIcon(materialId);
            SetActive(icon, false);
            SetActive(progressBarBg.Get(), false);
            SetActive(borderObj.Get(), true);
            break;
        }
    }
}

void GatherMaterialPlaceItem::ViewLackThing() {
    if (!_config || Materials().GetNextUnlockedMaterialPitId(_config->zoneId) != _config->id) return;
    BigNumber needExp = MaterialConfigMgr::Instance().GetUnlockMaterialPitNeedExp(_config->id);
    if (!ItemDataHandler::Instance().IsExpEnough(needExp)) {
        SetActive(coinTxt ? &coinTxt->gameObject() : nullptr, false);
        if (expTxt) {
            expTxt->SetText(needExp.GetShowString());
            expTxt->gameObject().SetActive(true);
        }
        toastNotExpEvent.Invoke();
        return;
    }
    RefreshCoinEvent();
}

void GatherMaterialPlaceItem::RefreshCoinEvent() {
    SetActive(expTxt ? &expTxt->gameObject() : nullptr, false);
    BigNumber needCoin = MaterialConfigMgr::Instance().GetUnlockMaterialPitNeedCoin(_config->id);
    const bool short_ = !ItemDataHandler::Instance().IsCoinEnough(needCoin);
    if (coinTxt) {
        coinTxt->SetText(needCoin.GetShowString());
        coinTxt->color = short_ ? kCoinShort : kCoinEnough;
        coinTxt->gameObject().SetActive(true);
    }
    if (short_) toastNotCoinEvent.Invoke();
}

void GatherMaterialPlaceItem::ClearToastHandlers() {
    toastNotExpEvent.RemoveAllListeners();
    toastNotCoinEvent.RemoveAllListeners();
}

void GatherMaterialPlaceItem::OnRefusedUnlock() {
    eng::Ref<GatherMaterialPlaceItem> self(this);
    auto once = [self](const char* key) {
        return PlainEvent::Listener::Lambda(self.Get(), key, [self, key] {
            if (GatherMaterialPlaceItem* item = self.Get()) item->ClearToastHandlers();
            Toast(key);
        });
    };
    toastNotExpEvent.AddListener(once("showToast_NoEnoughExp_ToUnlockPit"));
    toastNotCoinEvent.AddListener(once("showToast_NoEnoughCoin_ToUnlockPit"));
    ViewLackThing();
}

void GatherMaterialPlaceItem::PlaceUnLock() {
    if (!_config) return;
    const MaterialZoneIdEnum zone = _config->zoneId;
    switch (Materials().GetMaterialPitState(_config->id)) {
        case MaterialPitStateEnum::Complete:
            if (gather) gather->OnPlaceItemGain(_config->id);
            return;
        case MaterialPitStateEnum::Working:
        case MaterialPitStateEnum::Idle: return;
        case MaterialPitStateEnum::Locked: break;
    }
    if (Materials().GetNextUnlockedMaterialPitId(zone) != _config->id) return;
    if (!Materials().TryUnlockMaterialPit(zone).result) {
        OnRefusedUnlock();
        return;
    }
    TryKillLockIconRock();
    SetActive(lockIcon.Get(), false);
    if (lockUnLockEffect) {
        lockUnLockEffect->gameObject().SetActive(true);
        if (auto* state = lockUnLockEffect->animationState()) {
            auto entry = state->SetAnimation(0, "animation", false);
            eng::Ref<eng::SkeletonGraphic> effect = lockUnLockEffect;
            if (entry)
                entry->OnComplete.Add(eng::TrackEntryListener::Lambda(effect.Get(), "hide", [effect](eng::TrackEntry&) {
                    if (effect) effect->gameObject().SetActive(false);
                }));
        }
    }
    SetActive(coinTxt ? &coinTxt->gameObject() : nullptr, false);
    if (gather && gather->gmpMgr) {
        gather->gmpMgr->RefreshLockIconRock();
        if (auto* next = gather->gmpMgr->GetPlaceItemById(Materials().GetNextUnlockedMaterialPitId(zone)))
            next->RefreshViewGather();
    }
    StartRoutine([self = eng::Ref<GatherMaterialPlaceItem>(this)](int step) {
        if (step == 0) return eng::Wait::Seconds(LockEffectTime);
        if (GatherMaterialPlaceItem* item = self.Get()) item->OnUnLockEffectToRefreshViewGather();
        return eng::Wait::Done();
    });
}

void GatherMaterialPlaceItem::OnUnLockEffectToRefreshViewGather() { RefreshViewGather(); }

void GatherMaterialPlaceItem::DoProgress(int64_t startTime, int aTime) {
    StopCor();
    if (!gameObject().activeInHierarchy()) return;
    const int64_t remaining = startTime + aTime - DateUtil::GetTimestamp();
    auto pass = std::make_shared<int64_t>(0);
    cor = StartRoutine([self = eng::Ref<GatherMaterialPlaceItem>(this), startTime, aTime, remaining, pass](int) {
        GatherMaterialPlaceItem* item = self.Get();
        if (!item) return eng::Wait::Done();
        if (*pass <= remaining) {
            const float fill = aTime > 0 ? static_cast<float>(DateUtil::GetTimestamp() - startTime) / aTime : 1;
            if (item->progressBar) item->progressBar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
            ++*pass;
            return eng::Wait::Seconds(1);
        }
        if (*pass == remaining + 1) {
            ++*pass;
            return eng::Wait::NextFrame();
        }
        item->cor = {};
        item->RefreshViewGather();
        return eng::Wait::Done();
    });
}

void GatherMaterialPlaceItem::LockIconRock() {
    if (!lockIcon || lockIconRotation) return;
    eng::Transform& icon = lockIcon->transform();
    lockIconRotation = eng::Tweens::NewSequence();
    lockIconRotation->AppendInterval(1);
    lockIconRotation->Append(eng::Tweens::PunchRotation(icon, {0, 0, 15}, 0.5f, 10, 1));
    lockIconRotation->SetLoops(-1);
}

void GatherMaterialPlaceItem::TryKillLockIconRock() {
    if (!lockIconRotation) return;
    lockIconRotation->Kill();
    lockIconRotation = nullptr;
}

void GatherMaterialPlaceItem::PlayGainMaterialEffect(eng::Vector3 endPos, float exTime, std::function<void()> complete) {
    std::shared_ptr<eng::Sprite> sprite = gatherBodyImg ? gatherBodyImg->sprite : nullptr;
    OrdersServices::Get().PlayFlyObjEffect(sprite, transform().position(), endPos, exTime, std::move(complete));
}

void GatherMaterialPlaceItem::StopCor() {
    if (cor) eng::Routines::Stop(cor);
    cor = {};
}

}  // namespace game
