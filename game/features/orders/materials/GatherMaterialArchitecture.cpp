#include "game/features/orders/materials/GatherMaterialArchitecture.h"

#include "engine/core/GameObject.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/park/framework/ParkEffects.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

namespace {

constexpr size_t kLockedLook = 0;
constexpr size_t kNotGainLook = 1;
constexpr size_t kHaveGainLook = 2;

void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (eng::GameObject* object = go.Get()) object->SetActive(active);
}

constexpr const char* kWindowKey = "GatherMaterialWindow";

}  // namespace

void GatherMaterialArchitecture::Init() {
    isUnLock = MaterialDataHandler::Instance().IsMaterialZoneUnlock(regionType);
    canvas = gameObject().GetComponentInChildren<eng::Canvas>(true);
    SetRendererAndCanvas();
}

void GatherMaterialArchitecture::SetRendererAndCanvas() {
    std::vector<eng::Ref<eng::SpriteRenderer>> previous = spriteRenderers;
    spriteRenderers.clear();
    for (eng::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
        spriteRenderers.emplace_back(renderer);
    if (previous.empty() || !previous.front()) return;
    std::string layer = previous.front()->sortingLayerName;
    spriteRenderers.insert(spriteRenderers.end(), previous.begin(), previous.end());
    SetSortingOrder(layer);
}

std::string GatherMaterialArchitecture::LookTemplate(size_t index) const {
    const MaterialZoneConfig* zone = MaterialConfigMgr::Instance().GetMaterialZoneConfigById(regionType);
    if (!zone || zone->bottomImg.size() <= index) {
        LogUtil::LogErr("gathering site: zone " + std::to_string(static_cast<int>(regionType)) +
                        " has no site template " + std::to_string(index));
        return "";
    }
    return zone->bottomImg[index];
}

void GatherMaterialArchitecture::Attach(eng::GameObject* look) {
    look->transform().SetParent(&transform(), false);
    look->transform().SetLocalPosition({0, 0, 0});
}

void GatherMaterialArchitecture::SetIsCanCoin(MaterialZoneStateEnum type, bool isView) {
    t_type = type;
    if (type == MaterialZoneStateEnum::Locked) {
        TryProcessNotUnlockGameObjIfNotUnlock();
        SetActive(eng::Ref<eng::GameObject>(WorkView ? &WorkView->gameObject() : nullptr), false);
        isLocking = true;
        return;
    }
    if (isLocking) return;
    eng::Ref<eng::GameObject>& shown = isView ? haveGain : notGain;
    eng::Ref<eng::GameObject>& other = isView ? notGain : haveGain;
    if (shown) {
        UnViewFacility();
        shown->SetActive(true);
        if (isView)
            SetHaveGainWorkState(t_type);
        else
            SetNotGainWorkState(t_type);
        return;
    }
    SetActive(other, false);
    RequestLook(isView ? kHaveGainLook : kNotGainLook, type);
}

void GatherMaterialArchitecture::RequestLook(size_t index, MaterialZoneStateEnum type) {
    std::string name = LookTemplate(index);
    if (name.empty()) return;
    eng::Ref<GatherMaterialArchitecture> self(this);
    OrdersServices::Get().LoadGatherMaterialPrefab(name, [self, index, type](eng::GameObject* look) {
        GatherMaterialArchitecture* site = self.Get();
        if (!site) {
            eng::Object::Destroy(look);
            return;
        }
        site->Attach(look);
        if (index == kLockedLook) {
            site->locked = eng::Ref<eng::GameObject>(look);
            return;
        }
        site->SetRendererAndCanvas();
        if (index == kHaveGainLook) {
            site->haveGain = eng::Ref<eng::GameObject>(look);
            site->SetHaveGainWorkState(site->t_type);
        } else {
            site->notGain = eng::Ref<eng::GameObject>(look);
            site->SetNotGainWorkState(type);
        }
    });
}

void GatherMaterialArchitecture::ShowBubbleContent(eng::GameObject* shown) {
    for (const auto* ref : {&unBuildObj, &haveNotWorkObj, &allWorkObj})
        if (eng::GameObject* go = ref->Get()) go->SetActive(go == shown);
}

void GatherMaterialArchitecture::OpenBubbleObj() { SetActive(bubbleObj, true); }

void GatherMaterialArchitecture::UnViewFacility() {
    SetActive(notGain, false);
    SetActive(haveGain, false);
}

void GatherMaterialArchitecture::SetNotGainWorkState(MaterialZoneStateEnum type) {
    if (WorkView) WorkView->PlayAnimation(regionType, type);
}

void GatherMaterialArchitecture::SetHaveGainWorkState(MaterialZoneStateEnum type) {
    if (WorkView) WorkView->PlayAnimation(regionType, type);
}

void GatherMaterialArchitecture::OnClick() {
    onClick.Invoke();
    if (isUnLock) {
        SelectCameraToTop();
        return;
    }
    BigNumber need = MaterialConfigMgr::Instance().GetUnlockMaterialZoneNeedExp(regionType);
    auto& items = ItemDataHandler::Instance();
    LogUtil::Log("当前经营值:" + items.GetExpNum().GetShowString() + " 需要经营值:" + need.GetShowString());
    if (!items.IsExpEnough(need) || !MaterialDataHandler::Instance().TryUnlockMaterialZone(regionType).result) return;
    isUnLock = true;
    SetActive(bubbleObj, false);
    eng::Ref<GatherMaterialArchitecture> self(this);
    eng::Vector3 pos = transform().position();
    OrdersServices::Get().FocusByPos(pos, IOrdersServices::FocusBig, [self, pos] {
        GatherMaterialArchitecture* site = self.Get();
        if (!site) return;
        auto& services = OrdersServices::Get();
        services.LockFullScreen(5);
        services.PlayMaterialBuildEffect(pos, site->regionType, site, [self] {
            if (GatherMaterialArchitecture* built = self.Get()) built->UnLockView();
            OrdersServices::Get().ResumeCamera();
        });
    });
}

void GatherMaterialArchitecture::UnLockView() {
    SetActive(eng::Ref<eng::GameObject>(WorkView ? &WorkView->gameObject() : nullptr), true);
    OrdersServices::Get().UnlockFullScreen();
    SetActive(bubbleObj, true);
}

void GatherMaterialArchitecture::SelectCameraToTop() {
    eng::Vector3 pos = transform().position();
    switch (regionType) {
        case MaterialZoneIdEnum::SnowMountainMine:
            SetCameraToTop({pos.x, pos.y - 1.8f, pos.z}, IOrdersServices::FocusFoodLevel);
            break;
        case MaterialZoneIdEnum::PolarIceFishing:
            SetCameraToTop({pos.x, pos.y - 0.5f, pos.z}, IOrdersServices::FocusDoNotChange);
            break;
        case MaterialZoneIdEnum::GlacierForest:
            SetCameraToTop({pos.x, pos.y - 1.2f, pos.z}, IOrdersServices::FocusDoNotChange);
            break;
        default: return;
    }
    SetSortingOrder("UIEffect");
}

void GatherMaterialArchitecture::SetCameraToTop(eng::Vector3 pos, int levelType) {
    SetActive(bubbleObj, false);
    auto& services = OrdersServices::Get();
    services.LockFullScreen(5);
    eng::Ref<GatherMaterialArchitecture> self(this);
    services.FocusForMaterialGatherEntrance(pos, levelType, [self] {
        if (GatherMaterialArchitecture* site = self.Get()) site->OpenWindow();
        OrdersServices::Get().UnlockFullScreen();
    });
}

void GatherMaterialArchitecture::OpenWindow() {
    WindowMgr* windows = WindowMgr::instance;
    if (!windows) {
        LogUtil::LogErr("gathering site: no window manager");
        return;
    }
    const auto failed = StringEvent::Listener::Method(this, &GatherMaterialArchitecture::OnWindowOpenFailed);
    if (!windows->windowOpenFailEvent.Contains(failed)) windows->windowOpenFailEvent.AddListener(failed);
    MaterialZoneIdEnum zone = regionType;
    eng::Ref<GatherMaterialArchitecture> self(this);
    windows->ShowAsync<GatherMaterialWindow>(kWindowKey, [zone, self](GatherMaterialWindow* window) {
        GatherMaterialArchitecture* site = self.Get();
        if (site) site->StopWaitingForWindow();
        if (window) window->Init(zone);
    });
}

// A window that never comes leaves the site lifted over the page and without its bubble: it comes back down.
void GatherMaterialArchitecture::OnWindowOpenFailed(const std::string& key) {
    if (key != kWindowKey) return;
    StopWaitingForWindow();
    ResumeSortingOrder();
    SetActive(bubbleObj, true);
}

void GatherMaterialArchitecture::StopWaitingForWindow() {
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenFailEvent.RemoveListener(
            StringEvent::Listener::Method(this, &GatherMaterialArchitecture::OnWindowOpenFailed));
}

void GatherMaterialArchitecture::SetSortingOrder(const std::string& layer) {
    for (const auto& renderer : spriteRenderers)
        if (renderer) renderer->sortingLayerName = layer;
    if (canvas) canvas->sortingLayerName = layer;
    if (WorkView) WorkView->SetAniOrder(layer);
}

void GatherMaterialArchitecture::SetNotUnlockObjSortingOrder(const std::string& layer) {
    for (eng::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
        renderer->sortingLayerName = layer;
}

void GatherMaterialArchitecture::TryProcessNotUnlockGameObjIfNotUnlock() { RequestLook(kLockedLook, t_type); }

void GatherMaterialArchitecture::OnZoneUnlockEffectComplete() {
    if (eng::GameObject* cover = locked.Get()) eng::Object::Destroy(cover);
    locked = {};
    isLocking = false;
    SetIsCanCoin(MaterialZoneStateEnum::Idle, false);
}

void GatherMaterialArchitecture::PlayGuardrailEffect() {
    if (eng::GameObject* cover = locked.Get()) ParkEffects::Get().PlayGuardrailEffect(*cover);
}

}  // namespace game
