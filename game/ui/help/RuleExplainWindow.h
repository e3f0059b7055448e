#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/help/RuleLocationTick.h"
#include "game/ui/help/RulePageItemParent.h"
#include "game/ui/help/RuleType.h"

namespace game {

// A short rule book: a horizontal strip of pages moved by arrows, page dots or a swipe. The pages of both books
// are authored in the template; Init moves those of the asked book into page holders on the strip.
class RuleExplainWindow : public WindowBase {
public:
    static constexpr float kPageSeconds = 0.5f;

    eng::Ref<eng::Button> leftBtn;
    eng::Ref<eng::Button> rightBtn;
    eng::Ref<eng::Button> maskBtn;
    eng::Ref<RulePageItemParent> pageParent;
    eng::Ref<eng::GameObject> pagePer;
    eng::Ref<eng::Transform> tickParent;
    eng::Ref<RuleLocationTick> tickPer;
    eng::Vector2 offset{-754, 0};
    std::vector<eng::Ref<eng::Transform>> snowSculptureHelpItems;
    std::vector<eng::Ref<eng::Transform>> guestHelpItems;

    int currentNum = 0;
    int pageCount = 0;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("leftBtn", leftBtn);
        v("rightBtn", rightBtn);
        v("maskBtn", maskBtn);
        v("pageParent", pageParent);
        v("pagePer", pagePer);
        v("tickParent", tickParent);
        v("tickPer", tickPer);
        v("offset", offset);
        v("snowSculptureHelpItems", snowSculptureHelpItems);
        v("guestHelpItems", guestHelpItems);
    }

    void Init(RuleType helpType);
    void MovePagePos(int moveNum);
    // A swipe to the left turns to the next page, one to the right to the previous; false at either end.
    bool GetMoveNumTryMove(bool isLeft);
    int GetCurrentNum() const { return currentNum; }
    std::shared_ptr<eng::Tweener<eng::Vector2>> GetNowCore() const { return core; }
    void OnLeft() { MovePagePos(currentNum - 1); }
    void OnRight() { MovePagePos(currentNum + 1); }
    void OnExit();

    const std::vector<eng::Ref<RuleLocationTick>>& Ticks() const { return ticks; }

private:
    void BuildTicks();
    void BuildPages(const std::vector<eng::Ref<eng::Transform>>& pages);
    void ShowArrows();

    std::vector<eng::Ref<RuleLocationTick>> ticks;
    std::shared_ptr<eng::Tweener<eng::Vector2>> core;
    std::deque<std::shared_ptr<eng::Tweener<eng::Vector2>>> cores;
};

}  // namespace game
