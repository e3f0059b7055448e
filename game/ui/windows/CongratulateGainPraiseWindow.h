#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/windows/PageBase.h"
#include "game/state/records/CongratulationGetPraiseValueWindowGuestWord.h"
#include "game/ui/windows/CongratulateGainPraiseWindowTalkItem.h"

namespace game {

// The page after praise came in: the amount and three guests' comments. However it goes, its going starts the
// praise bar's star from the page's star.
class CongratulateGainPraiseWindow : public PageBase {
public:
    eng::Ref<eng::Text> addPraiseValueText;
    eng::Ref<CongratulateGainPraiseWindowTalkItem> talkItemLeft;
    eng::Ref<CongratulateGainPraiseWindowTalkItem> talkItemRight;
    eng::Ref<eng::Transform> talkItemFather;
    eng::Ref<eng::Transform> starImageTransform;

    template <class V>
    void Reflect(V& v) {
        PageBase::Reflect(v);
        v("addPraiseValueText", addPraiseValueText);
        v("talkItemLeft", talkItemLeft);
        v("talkItemRight", talkItemRight);
        v("talkItemFather", talkItemFather);
        v("starImageTransform", starImageTransform);
    }

    // The amount shown is always the last mailbox collection; the argument is not used.
    void Init(float addPraiseValue);
    void OnDestroy() override;

private:
    float _addPraiseValue = 0;
    std::vector<CongratulationGetPraiseValueWindowGuestWord> _guestWords;
    std::string _valueWording;
};

}  // namespace game
