#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/records/GameGuestGiveTipsUnlockData.h"

namespace game {

class BuildingConfig;
class DeviceConfig;
class GuestConfig;
class GuestTipsConfig;
class ZoneConfig;

// A tips guest's wish about a park object the player can now afford. While the wish is open a go-to button leads
// to the upgrade window where it comes true; once the object moved on, the guest thanks the player.
class GuestWishWindow : public WindowBase {
public:
    enum class Tag : int { Device = 0, Building = 1, Zone = 2 };
    static constexpr float kFingerSeconds = 5;

    eng::Ref<eng::Image> guestGraphic;
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Button> goToButton;
    eng::Ref<eng::Button> okButton;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("guestGraphic", guestGraphic);
        v("itemImage", itemImage);
        v("descText", descText);
        v("goToButton", goToButton);
        v("okButton", okButton);
    }

    void AddEvent() override;
    void RemoveEvent() override;
    void Init(const GameGuestGiveTipsUnlockData* wish);
    void OnError() { Close(); }
    Tag GetTag() const { return _thisTig; }

private:
    void OnGoToButton();

    std::optional<GameGuestGiveTipsUnlockData> _gameGuestGiveTipsUnlockData;
    const BuildingConfig* _buildingConfig = nullptr;
    const DeviceConfig* _deviceConfig = nullptr;
    const ZoneConfig* _zoneConfig = nullptr;
    const GuestConfig* _guestConfig = nullptr;
    const GuestTipsConfig* _guestTipsConfig = nullptr;
    Tag _thisTig = Tag::Zone;
};

}  // namespace game
