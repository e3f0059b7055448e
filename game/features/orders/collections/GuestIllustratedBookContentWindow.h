#pragma once
#include <string>

#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/records/GuestInfoDto.h"

namespace game {

class GuestIllustratedBookWindow;

// One guest kind's detail: head picture, name, introduction, stature, age and trait, level with its experience bar,
// its feature, and the profit now and at the next level ("Max" and a full bar at the top level). Hides the guest
// page while open.
class GuestIllustratedBookContentWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> maskBtn;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Text> introduceTxt;
    eng::Ref<eng::Text> statureTxt;
    eng::Ref<eng::Text> ageTxt;
    eng::Ref<eng::Text> standardTxt;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::Text> proTxt;
    eng::Ref<eng::Image> pro;
    eng::Ref<eng::GameObject> nextEarningsObj;
    eng::Ref<eng::Text> nextEarningsNumTxt;
    eng::Ref<eng::Text> curEarningsNumTxt;
    eng::Ref<eng::Text> featureTitleTxt;
    eng::Ref<eng::Text> featureTxt;
    eng::Ref<GuestIllustratedBookWindow> facade;
    GuestInfoDto guestData;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("maskBtn", maskBtn);
        v("icon", icon);
        v("nameTxt", nameTxt);
        v("introduceTxt", introduceTxt);
        v("statureTxt", statureTxt);
        v("ageTxt", ageTxt);
        v("standardTxt", standardTxt);
        v("levelTxt", levelTxt);
        v("proTxt", proTxt);
        v("pro", pro);
        v("nextEarningsObj", nextEarningsObj);
        v("nextEarningsNumTxt", nextEarningsNumTxt);
        v("curEarningsNumTxt", curEarningsNumTxt);
        v("featureTitleTxt", featureTitleTxt);
        v("featureTxt", featureTxt);
    }

    void Init(const GuestInfoDto& data, GuestIllustratedBookWindow* page);
    void SetTxt();
    void OnExit();

    // A share as a percentage without trailing zeros: 0.05 → "5", 0.125 → "12.5".
    static std::string Hundredfold(float share);

private:
    void SetProperties();
    void SetExp();
    void SetFeature();
    void SetProfit();
};

}  // namespace game
