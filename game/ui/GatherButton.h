#pragma once
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BubbleButtonBase.h"
#include "game/ui/IMainPageQueries.h"

namespace game {

// A gather bubble of the side column: the guest bubbles collected today towards the day's target, as a bar and a
// text; a full one pulses and offers its event.
class GatherButton : public BubbleButtonBase {
public:
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> pro;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> proTxt;
    float ProMaxSize = 0.87f;
    float ProMinSize = 0.13f;

    template <class V>
    void Reflect(V& v) {
        ReflectBubble(v);
        v("btn", btn);
        v("pro", pro);
        v("icon", icon);
        v("proTxt", proTxt);
        v("ProMaxSize", ProMaxSize);
        v("ProMinSize", ProMinSize);
    }

    void Awake() override;
    void OnDestroy() override;
    void MInit() override;
    void SetProAndNeedNum(int proNum, int needNum);
    void SetProTxt();
    void SetProAddNum(std::function<void()> complete = nullptr);
    // The counts again, then the bar runs to them.
    virtual void PlayBubbleView();
    // Only when the bubble's event starts: the counts again, the bar runs down and the bubble goes in.
    virtual void OnBtn();
    float Fill() const;

    int ProNum() const { return proNum; }
    int NeedNum() const { return needNum; }

protected:
    // Today's counts from the bubble's event (nothing in the plain bubble).
    virtual void RefreshCounts() {}
    virtual bool TryStartEvent() { return true; }
    virtual void OnEventStarted() {}
    void SetCounts(const IMainPageQueries::GatherCount& count) { SetProAndNeedNum(count.proNum, count.needNum); }
    void TryKillTw();
    void WriteProTxt();

    int proNum = 0;
    int needNum = 0;
    std::shared_ptr<eng::Tween> tw;
};

}  // namespace game
