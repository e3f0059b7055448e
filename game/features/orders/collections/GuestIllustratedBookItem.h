#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/records/GuestInfoDto.h"

namespace game {

class GuestIllustratedBookWindow;
class ImgEffectPlayer;

// One guest kind's cell in the book: picture and name when unlocked (a tap opens its detail); a plain silhouette
// when locked, whose tap tells at which park rating the kind arrives.
class GuestIllustratedBookItem : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Button> itemBtn;
    eng::Ref<eng::GameObject> unLockObj;
    eng::Ref<eng::GameObject> notUnLockObj;
    eng::Ref<eng::GameObject> lockObj;
    eng::Ref<GuestIllustratedBookWindow> facade;
    GuestInfoDto guestData;
    std::shared_ptr<ImgEffectPlayer> player;

    template <class V>
    void Reflect(V& v) {
        v("icon", icon);
        v("nameTxt", nameTxt);
        v("itemBtn", itemBtn);
        v("unLockObj", unLockObj);
        v("notUnLockObj", notUnLockObj);
        v("lockObj", lockObj);
    }

    void Init(const GuestInfoDto& data, GuestIllustratedBookWindow* window);
    void OnItem();
    // The toast text of a locked kind; empty when no rating level brings it.
    static std::string UnlockConditionText(int guestId);

private:
    int GuestId() const { return guestData.guestConfig ? guestData.guestConfig->id : 0; }
    void ShowUnlocked();
    void ShowLocked();
    bool unlocked_ = false;
    bool bound_ = false;
};

}  // namespace game
