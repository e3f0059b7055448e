#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "game/core/events/EventTypes.h"
#include "game/core/windows/ShowWindowData.h"
#include "game/core/windows/WindowBase.h"

namespace game {

class DataHandlerCallResult;

// Opens windows by key, asynchronously, on one of two layers (layer 2 above layer 1), and shows toasts. The main
// page counts as occupied while a template loads; the caller's completion gets the window's component after its
// creation step and then calls the window's own Init.
class WindowMgr : public eng::Component {
public:
    template <class T>
    using Handler = std::function<void(T*)>;

    static inline WindowMgr* instance = nullptr;

    eng::Ref<eng::Transform> layer1;
    eng::Ref<eng::Transform> layer2;
    eng::Transform* windowParent = nullptr;
    GameObjEvent windowAwakeEvent;
    GameObjEvent windowOpenEvent;
    GameObjEvent windowCloseEvent;
    // Raised with the key of an open request that shows nothing: its template is missing or the window could not
    // be placed. Whoever waits for that window's open event hears of it here; the caller's own completion is not
    // told beyond what it was told before (nothing for a missing template, none for a window not placed).
    StringEvent windowOpenFailEvent;
    // The windows counted as open.
    std::vector<eng::Ref<eng::GameObject>> showingWindowList;

    template <class V>
    void Reflect(V& v) {
        v("layer1", layer1);
        v("layer2", layer2);
    }

    // Makes the layers the scene leaves unset, as full-size children "Layer1" and "Layer2" of this object.
    void Awake() override;
    void OnDestroy() override;

    template <class T>
    void ShowAsync(const std::string& key, Handler<T> complete, bool shouldWaitingOccupyOver = false,
                   bool isShowInLayer2 = false, Handler<T> windowInAnimComplete = nullptr,
                   bool isAddWindowCount = true);
    template <class T>
    void ShowAsync(ShowWindowData<T> data) {
        ShowAsync<T>(data.key, std::move(data.showComplete), data.shouldWaitingOccupyOver, data.isShowInLayer2,
                     std::move(data.inAnimComplete), data.isAddWindowCount);
    }
    // The synchronous half of an open request: the instance, the opening hand-off and the window count.
    template <class T>
    T* Show(const eng::Template& windowTemplate, bool isShowInLayer2, Handler<T> windowInAnimComplete,
            bool isAddWindowCount);

    // A toast with the text on layer 2 for `duration` seconds plus its fades; never counted as an open window.
    void ShowToast(const std::string& context, float duration);
    void ShowToast(const DataHandlerCallResult& result);
    // The localised text of `key` as a toast of 1 s.
    void ShowToastByKey(const std::string& key);
    void ShowAdFailToast();

    // Loads a key's template and drops it, so a later open finds it cached.
    void PreLoadWindow(const std::string& key);
    int GetCurShowingWindowNum() const { return static_cast<int>(showingWindowList.size()); }
    void OnWindowRemove(WindowBase* window);

private:
    // Occupies the page while the template loads; `found` gets it unless it is missing (then an error line).
    void LoadWindow(const std::string& key, std::function<void(WindowMgr&, const eng::Template&)> found);
    // Queues the request until nothing occupies the main page.
    void QueueUntilPageFree(std::function<void(WindowMgr&)> open);
    eng::GameObject* Instantiate(const eng::Template& windowTemplate, bool isShowInLayer2);
    // The second half of `Show` for a placed window: its component, the opening hand-off and the window count.
    template <class T>
    T* Adopt(eng::GameObject& go, Handler<T> windowInAnimComplete, bool isAddWindowCount);
    // Logs that the window of `key` is not shown and raises `windowOpenFailEvent`.
    void OpenFailed(const std::string& key, const std::string& why);
    // Calls `handler` once, the first time the window finishes opening.
    static void OnceOpened(WindowBase& window, std::function<void()> handler);
};

template <class T>
void WindowMgr::ShowAsync(const std::string& key, Handler<T> complete, bool shouldWaitingOccupyOver,
                          bool isShowInLayer2, Handler<T> windowInAnimComplete, bool isAddWindowCount) {
    static_assert(std::is_base_of_v<eng::Component, T>);
    if (shouldWaitingOccupyOver) {
        QueueUntilPageFree([=](WindowMgr& mgr) {
            mgr.ShowAsync<T>(key, complete, false, isShowInLayer2, windowInAnimComplete, isAddWindowCount);
        });
        return;
    }
    LoadWindow(key, [=](WindowMgr& mgr, const eng::Template& windowTemplate) {
        eng::GameObject* go = mgr.Instantiate(windowTemplate, isShowInLayer2);
        T* window = go ? mgr.Adopt<T>(*go, windowInAnimComplete, isAddWindowCount) : nullptr;
        if (!go) mgr.OpenFailed(key, "the window could not be placed");
        if (complete) complete(window);
    });
}

template <class T>
T* WindowMgr::Show(const eng::Template& windowTemplate, bool isShowInLayer2, Handler<T> windowInAnimComplete,
                   bool isAddWindowCount) {
    eng::GameObject* go = Instantiate(windowTemplate, isShowInLayer2);
    return go ? Adopt<T>(*go, windowInAnimComplete, isAddWindowCount) : nullptr;
}

template <class T>
T* WindowMgr::Adopt(eng::GameObject& go, Handler<T> windowInAnimComplete, bool isAddWindowCount) {
    T* component = go.GetComponent<T>();
    auto* window = dynamic_cast<WindowBase*>(component);
    if (windowInAnimComplete && window)
        OnceOpened(*window, [ref = eng::Ref<T>(component), windowInAnimComplete] {
            if (T* opened = ref.Get()) windowInAnimComplete(opened);
        });
    if (isAddWindowCount) showingWindowList.emplace_back(&go);
    return component;
}

}  // namespace game
