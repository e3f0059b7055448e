#pragma once
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/collections/SnowSculptureDto.h"

namespace game {

class SnowSculptureIllustratedBookWindow;

// One sculpture's detail: picture, name, introduction, level, experience bar and the profit now and at the next
// level ("Max" and a full bar at the top level). Hides the sculpture page while open.
class SnowSculptureIllustratedBookContentWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> maskBtn;
    eng::Ref<eng::Text> titleNameTxt;
    eng::Ref<eng::Image> snowSculptureIcon;
    eng::Ref<eng::Text> introduceTxt;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::Text> proTxt;
    eng::Ref<eng::Image> pro;
    eng::Ref<eng::Text> describeTxt;
    eng::Ref<eng::GameObject> nextEarningsObj;
    eng::Ref<eng::Text> nextEarningsTxt;
    SnowSculptureDto data;
    eng::Ref<SnowSculptureIllustratedBookWindow> parent;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("maskBtn", maskBtn);
        v("titleNameTxt", titleNameTxt);
        v("snowSculptureIcon", snowSculptureIcon);
        v("introduceTxt", introduceTxt);
        v("levelTxt", levelTxt);
        v("proTxt", proTxt);
        v("pro", pro);
        v("describeTxt", describeTxt);
        v("nextEarningsObj", nextEarningsObj);
        v("nextEarningsTxt", nextEarningsTxt);
    }

    void Init(const SnowSculptureDto& sculpture, SnowSculptureIllustratedBookWindow* page);
    void SetInformation();
    void SetIsMaxLevel();
    void OnClose();

    static std::string Profit(float profit);
};

}  // namespace game
