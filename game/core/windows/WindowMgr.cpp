/*
 * Opens windows in two stages: a template is loaded while the main page counts as occupied, then
 * an instance is placed on a layer and handed to the caller. A request that has to wait sits in
 * the main page queue first. The load and queue callbacks hold the manager through a Ref and do
 * nothing once it is gone. A counted window stays in showingWindowList until OnWindowRemove takes
 * it out and raises the close events.
 */
#include "game/core/windows/WindowMgr.h"

#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/core/records/DataHandlerCallResult.h"

namespace game {

namespace {

eng::Transform* MakeLayer(const std::string& name, eng::Transform& parent) {
    auto* layer = static_cast<eng::RectTransform*>(&eng::GameObject::CreateWith<eng::RectTransform>(name, &parent)->transform());
    // Anchors at opposite corners tie the layer to its parent's edges, and the zero size delta
    // below adds no margin, so it follows the parent's size.
    layer->SetAnchors({0, 0}, {1, 1});
    layer->SetSizeDelta({0, 0});
    return layer;
}

// Loads through the game's asset service; without one every template counts as missing.
void GetWindowPrefab(const std::string& key, GameAssetsMgr::TemplateDone complete) {
    if (GameAssetsMgr* assets = GameAssetsMgr::Instance()) {
        assets->GetWindowPrefab(key, std::move(complete));
        return;
    }
    LogUtil::LogErr("window templates cannot load: there is no asset service");
    // Completes inside the call itself, so a caller must be ready for its callback to run before
    // this function returns.
    complete(nullptr);
}

}  // namespace

void WindowMgr::Awake() {
    instance = this;
    windowParent = &transform();
    if (!layer1) layer1 = MakeLayer("Layer1", transform());
    if (!layer2) layer2 = MakeLayer("Layer2", transform());
}

void WindowMgr::OnDestroy() {
    // A newer manager may already have taken over the static pointer; only the one it still names
    // may clear it.
    if (instance == this) instance = nullptr;
}

void WindowMgr::LoadWindow(const std::string& key, std::function<void(WindowMgr&, const eng::Template&)> found) {
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    GetWindowPrefab(key, [self = eng::Ref<WindowMgr>(this), key, found](GameAssetsMgr::TemplatePtr windowTemplate) {
        WindowMgr* mgr = self.Get();
        if (!mgr) return;
        // Released before the template is checked, so a missing one frees the page too. It names
        // the same object as the occupation above, which keeps the two paired.
        EventMgr::Instance().releaseOccupyMainPage.Invoke(&mgr->gameObject());
        if (!windowTemplate) return mgr->OpenFailed(key, "window prefab is not found");
        found(*mgr, *windowTemplate);
    });
}

void WindowMgr::QueueUntilPageFree(std::function<void(WindowMgr&)> open) {
    MainPageOccupyMgr::Instance().AddActionToQueue(
        MainPageOccupyActionType::CommonWindow,
        [self = eng::Ref<WindowMgr>(this), open] {
            // The queued request gets the manager as an argument, so one whose manager was
            // destroyed while waiting is dropped silently.
            if (WindowMgr* mgr = self.Get()) open(*mgr);
        },
        false);
}

eng::GameObject* WindowMgr::Instantiate(const eng::Template& windowTemplate, bool isShowInLayer2) {
    eng::Transform* parent = (isShowInLayer2 ? layer2 : layer1).Get();
    if (!parent) {
        LogUtil::LogErr(std::string("window layer ") + (isShowInLayer2 ? "2" : "1") + " is gone; the window is not shown");
        return nullptr;
    }
    return eng::TemplateInstantiator::Instantiate(windowTemplate, parent);
}

void WindowMgr::OpenFailed(const std::string& key, const std::string& why) {
    LogUtil::LogErr("show window error, " + why + ". key: " + key);
    windowOpenFailEvent.Invoke(key);
}

void WindowMgr::OnceOpened(WindowBase& window, std::function<void()> handler) {
    const std::string token = "inAnimComplete";
    window.onWindowInAnimComplete.AddListener(
        PlainEvent::Listener::Lambda(&window, token, [ref = eng::Ref<WindowBase>(&window), token, handler] {
            // The listener is found again by window and token, so the one passed for removal needs
            // no handler. Unsubscribing comes before the handler runs, so an opening that finishes
            // again cannot call it twice.
            if (WindowBase* w = ref.Get()) w->onWindowInAnimComplete.RemoveListener(PlainEvent::Listener::Lambda(w, token, nullptr));
            handler();
        }));
}

void WindowMgr::ShowToast(const std::string& context, float duration) {
    ShowAsync<GameToast>(
        WindowPrefabKeyEnum::toast,
        [context, duration](GameToast* toast) {
            // The pointer is null when the toast could not be placed or its template has no
            // GameToast component.
            if (toast) toast->Show(context, duration);
        },
        false, true, nullptr, false);
}

void WindowMgr::ShowToast(const DataHandlerCallResult& result) { ShowToast(result.msg, 1); }

void WindowMgr::ShowToastByKey(const std::string& key) { ShowToast(LocalizationMgr::GetText(key), 1); }

void WindowMgr::ShowAdFailToast() { ShowToast(LocalizationMgr::GetAdFailText(), 1); }

// Bypasses LoadWindow, so preloading does not occupy the main page and a missing template raises
// no windowOpenFailEvent.
void WindowMgr::PreLoadWindow(const std::string& key) { GetWindowPrefab(key, [](GameAssetsMgr::TemplatePtr) {}); }

void WindowMgr::OnWindowRemove(WindowBase* window) {
    if (!window) return;
    eng::Ref<eng::GameObject> go(&window->gameObject());
    auto it = std::find(showingWindowList.begin(), showingWindowList.end(), go);
    // Erased before the events go out, so a listener that asks for the number of open windows no
    // longer counts this one. A window opened uncounted is not in the list, yet its close events
    // are still raised.
    if (it != showingWindowList.end()) showingWindowList.erase(it);
    EventMgr::Instance().windowClose.Invoke(window);
    windowCloseEvent.Invoke(&window->gameObject());
}

}  // namespace game
