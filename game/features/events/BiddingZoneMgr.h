#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/data/RefField.h"
#include "engine/render/TextMesh.h"
#include "game/core/time/CountDownTimer.h"
#include "game/park/framework/ZoneMgrBase.h"

namespace game {

class BiddingMan;
class BiddingShop;

// The bidding corner of the park: the merchant who comes with offers, the shop that counts a signed contract down
// and shows its reward, the signpost, the people at their desk; the main page's bidding button mirrors it.
class BiddingZoneMgr : public ZoneInstance<BiddingZoneMgr> {
public:
    eng::Ref<eng::GameObject> biddingMan;
    eng::Ref<eng::GameObject> biddingShop;
    eng::Ref<eng::GameObject> biddingPost;
    eng::Ref<eng::GameObject> biddingPeopleAndDesk;
    eng::Ref<eng::TextMesh> theCountdownText;
    eng::Ref<eng::GameObject> bubbleTran;

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("biddingMan", biddingMan);
        v("biddingShop", biddingShop);
        v("biddingPost", biddingPost);
        v("biddingPeopleAndDesk", biddingPeopleAndDesk);
        v("theCountdownText", theCountdownText);
        v("bubbleTran", bubbleTran);
    }

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void CloseAllPart();
    void OnExpChange();
    void AppearBiddingManAfterEnterGame();
    void AppearBiddingManAfterExpEnough();
    void AppearBiddingManAfterLastFinished();
    void AppearBiddingMan();
    void AppearBiddingShop(bool isInit);
    void StartUpdateRestTimeStr();
    void EndUpdateRestTimeStr();
    void OnSignBidding();
    void OnGetBiddingReward();

    BiddingMan* Man() const;
    BiddingShop* Shop() const;
    bool IsAppearPending() const { return _appearPending; }
    std::string CountdownText() const;
    // The countdown's first text, minutes and seconds ("720 : 00"), and its later ones ("11:59:59").
    static std::string FirstCountdownText(int64_t restSeconds);
    static std::string CountdownTextOf(int64_t restSeconds);

private:
    void AppearAfter(float from, float to, const char* why);
    void SetShopSprite(const char* name);
    void OnRestSecond();
    void OnRestTimerEnd();
    void SetReward();
    template <class T>
    T* EnsureComponent(eng::GameObject* go);
    void EnsureCorner();

    std::shared_ptr<CountDownTimer> _restTimer;
    eng::RoutineHandle _appearRoutine;
    bool _appearPending = false;
};

}  // namespace game
