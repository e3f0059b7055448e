/*
 * Opens the upgrade, building and device windows and points a finger at a button inside them. The
 * three openers share OpenOnce, which notes the window key while it loads, then runs the opener's
 * own step: fill the window first, hand it to the caller's callback second. The FingerOn functions
 * build on those openers and reach UpgradeGoTo through InstallGoTos. A finger appears only after
 * SetFingerMaker has supplied a way to make one.
 */
#include "game/ui/upgrade/UpgradeOpeners.h"

#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/UpgradeGoTo.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeWindow.h"

namespace game {
namespace {

constexpr eng::Vector3 kFingerOffset{30, -30, 0};

// Shared by SetFingerMaker and PointFingerAt through SingletonInstance; the maker is empty until
// one is set.
struct FingerSource {
    UpgradeOpeners::FingerMaker make;
};

// The window keys whose template is loading: a second tap meanwhile opens nothing.
std::set<std::string>& Loading() {
    static std::set<std::string> keys;
    return keys;
}

// A window that never comes (its template missing, or it could not be placed) lets its key be asked for again, so
// the button that asked stays usable.
void ForgetLoadingOnFail(WindowMgr& windows) {
    const auto listener = StringEvent::Listener::Lambda(&windows, "UpgradeOpeners.openFailed",
                                                        [](const std::string& key) { Loading().erase(key); });
    // This runs on every open, so the Contains check keeps the same listener from being added
    // again. A failed key that was not loading here is simply not found by the erase.
    if (!windows.windowOpenFailEvent.Contains(listener)) windows.windowOpenFailEvent.AddListener(listener);
}

// The insert doubles as the test: the first tap adds the key and goes on, a second one gets false
// and returns, and its callback is dropped. WindowMgr is checked first, so a missing manager
// leaves no key behind to block later taps.
template <class T>
void OpenOnce(const std::string& key, std::function<void(T&)> opened) {
    if (!WindowMgr::instance || !Loading().insert(key).second) return;
    ForgetLoadingOnFail(*WindowMgr::instance);
    WindowMgr::instance->ShowAsync<T>(key, [key, opened = std::move(opened)](T* window) {
        // Erased before the callback runs and also for a null window, so the same window can be
        // requested again from then on.
        Loading().erase(key);
        if (window && opened) opened(*window);
    });
}

void FingerOnDevice(const DeviceConfig& device, float seconds) {
    UpgradeOpeners::OpenDeviceDetail(device, WindowBottom::Scene, [seconds](DeviceDetailWindow& window) {
        UpgradeOpeners::PointFingerAt(window.GetUpgradeBtn(), seconds);
    });
}

// The list is scrolled to the property before its row is looked up. A row at its top level gets no
// finger, as there is nothing left to buy. The 0 means the finger has no time limit.
void FingerOnBuildingRow(const BuildingConfig& building, PropertyIdEnum property) {
    UpgradeOpeners::OpenBuildingDetail(building.buildingId, WindowBottom::Scene,
                                       [property](BuildingDetailWindow& window) {
                                           window.ScrollToCanUpgradeItemByPropertyId(property);
                                           auto* row = window.GetTargetCanUpgradePropertyItemByPropertyId(property);
                                           if (row && !row->IsMaxLevel())
                                               UpgradeOpeners::PointFingerAt(row->upgradeButton.Get(), 0);
                                       });
}

void FingerOnZone(parkObjIdEnum zoneId) {
    UpgradeOpeners::OpenUpgradeWindow([zoneId](UpgradeWindow& window) {
        // The tab is switched first, because the rows searched for below belong to the zone page.
        window.OnTagClick(UpgradeWindow::kZoneTab);
        if (!TimeMgr::instance) return;
        // The zone page builds its rows on the next frame.
        TimeMgr::instance->NextFrameDo([self = eng::Ref<UpgradeWindow>(&window), zoneId] {
            UpgradeWindow* w = self.Get();
            UpgradeWindowAreaPage* page = w ? w->GetAreaPage() : nullptr;
            UpgradeWindowAreaPageScrollerItem* row = page ? page->GetItemByZoneId(zoneId) : nullptr;
            eng::Button* unlock = row ? row->unlockButton.Get() : nullptr;
            // A row whose unlock button is hidden gets no finger. The window itself is held by
            // Ref, as it may close before the next frame.
            if (unlock && unlock->gameObject().activeSelf()) UpgradeOpeners::PointFingerAt(unlock, 0);
        });
    });
}

}  // namespace

// The callback runs after Init, so it can already use the window's contents.
void UpgradeOpeners::OpenUpgradeWindow(std::function<void(UpgradeWindow&)> opened) {
    OpenOnce<UpgradeWindow>(WindowPrefabKeyEnum::upgradeWindows, [opened](UpgradeWindow& window) {
        LogUtil::Log("成功生成升级窗口!");
        window.Init();
        if (opened) opened(window);
    });
}

void UpgradeOpeners::OpenBuildingDetail(parkObjIdEnum buildingId, WindowBottom bottom,
                                        std::function<void(BuildingDetailWindow&)> opened) {
    OpenOnce<BuildingDetailWindow>(WindowPrefabKeyEnum::buildingDetailWindow,
                                   [buildingId, bottom, opened](BuildingDetailWindow& window) {
                                       const BuildingConfig* config =
                                           BuildingConfigMgr::Instance().GetBuildingConfig(buildingId);
                                       // The config is looked up only once the window has loaded.
                                       // An unknown building closes the window again, and the
                                       // callback is not called.
                                       if (!config) {
                                           window.Close();
                                           return;
                                       }
                                       window.Init(*config, bottom);
                                       if (opened) opened(window);
                                   });
}

void UpgradeOpeners::OpenDeviceDetail(const DeviceConfig& device, WindowBottom bottom,
                                      std::function<void(DeviceDetailWindow&)> opened) {
    // The load finishes later, when the caller's reference may no longer be valid, so only the id
    // and level are copied and the config is looked up again by them.
    const parkObjIdEnum deviceId = device.deviceId;
    const int level = device.level;
    OpenOnce<DeviceDetailWindow>(WindowPrefabKeyEnum::detailWindow,
                                 [deviceId, level, bottom, opened](DeviceDetailWindow& window) {
                                     const DeviceConfig* config =
                                         DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(deviceId, level);
                                     if (!config) {
                                         window.Close();
                                         return;
                                     }
                                     window.InformationInit(*config, bottom);
                                     if (opened) opened(window);
                                 });
}

// The order is positional: device, building row, zone.
void UpgradeOpeners::InstallGoTos() {
    UpgradeGoTo::Install({FingerOnDevice, FingerOnBuildingRow, FingerOnZone});
}

void UpgradeOpeners::SetFingerMaker(FingerMaker maker) {
    eng::SingletonInstance<FingerSource>().make = std::move(maker);
}

// A null target is ignored silently, so callers can pass a button they did not find. An empty
// maker and one that returns null end alike, in a warning.
void UpgradeOpeners::PointFingerAt(eng::Button* target, float seconds) {
    if (!target) return;
    const FingerMaker& make = eng::SingletonInstance<FingerSource>().make;
    MainTaskFinger* finger = make ? make() : nullptr;
    if (!finger) {
        LogUtil::LogWarn("no finger to point at " + target->gameObject().name());
        return;
    }
    // Inside the window, drawn with it, pointing at the lower right of the button.
    finger->SetPrent(&target->transform(), kFingerOffset);
    finger->DestroyCanvasAndFollowParentSortingLayer();
    // With 0 no timer is set, and the finger waits for a tap on the target.
    if (seconds > 0) finger->SetAutoDestroy(seconds);
    // The timer may remove the finger before the button is tapped, so the listener checks a Ref
    // instead of keeping the pointer.
    const eng::Ref<MainTaskFinger> ref(finger);
    target->onClick.AddListener(eng::Delegate<>::Lambda(finger, "fingerTap", [ref] {
        if (MainTaskFinger* f = ref.Get()) f->Remove();
    }));
}

}  // namespace game
