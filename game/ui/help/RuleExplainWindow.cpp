/*
 * Builds the dots and pages of one book, then keeps the strip's position, the marked dot and the
 * arrows in step. Arrows, dots and swipes all turn pages through MovePagePos, which slides the
 * strip to offset times the page number. The latest slide is kept in core, where the strip can
 * find and kill it when a drag begins; cores holds slides for OnExit to kill.
 */
#include "game/ui/help/RuleExplainWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"

namespace game {

// The order matters: BuildTicks reads pageCount, and the dots must exist before MovePagePos(0) can
// mark the first. A type other than Guest gets the snow sculpture book.
void RuleExplainWindow::Init(RuleType helpType) {
    ticks.clear();
    cores.clear();
    if (RulePageItemParent* strip = pageParent.Get()) strip->Init(this);
    const auto& pages = helpType == RuleType::Guest ? guestHelpItems : snowSculptureHelpItems;
    pageCount = static_cast<int>(pages.size());
    BuildTicks();
    BuildPages(pages);
    if (eng::Button* b = leftBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &RuleExplainWindow::OnLeft));
    if (eng::Button* b = rightBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &RuleExplainWindow::OnRight));
    if (eng::Button* b = maskBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &RuleExplainWindow::OnExit));
    LogUtil::Log(StrUtil::ReplacePlaceHolder("存在{0}标签页", std::to_string(ticks.size())));
    MovePagePos(0);
}

void RuleExplainWindow::BuildTicks() {
    RuleLocationTick* prototype = tickPer.Get();
    eng::Transform* parent = tickParent.Get();
    if (!prototype || !parent) {
        LogUtil::LogErr("RuleExplainWindow: no page dot template");
        return;
    }
    // The template is only there to be copied, so it is hidden and each copy is switched on.
    prototype->gameObject().SetActive(false);
    for (int i = 0; i < pageCount; ++i) {
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(prototype->gameObject(), parent);
        auto* tick = copy ? copy->GetComponent<RuleLocationTick>() : nullptr;
        if (!tick) continue;
        copy->SetActive(true);
        tick->Init(i, this);
        ticks.emplace_back(tick);
    }
    // A single page needs no dots; they show from two pages on.
    parent->gameObject().SetActive(pageCount >= 2);
}

void RuleExplainWindow::BuildPages(const std::vector<eng::Ref<eng::Transform>>& pages) {
    eng::GameObject* holder = pagePer.Get();
    RulePageItemParent* strip = pageParent.Get();
    if (!holder || !strip) {
        LogUtil::LogErr("RuleExplainWindow: no page holder or strip");
        return;
    }
    holder->SetActive(false);
    for (const auto& pageRef : pages) {
        eng::Transform* page = pageRef.Get();
        if (!page) {
            LogUtil::LogErr("RuleExplainWindow: a page of the book is missing");
            continue;
        }
        eng::GameObject* slot = eng::TemplateInstantiator::Instantiate(*holder, &strip->transform());
        if (!slot) continue;
        slot->SetActive(true);
        // Position and scale are reset after the move, so the page sits in its holder whatever
        // placement it had in the template.
        page->SetParent(&slot->transform(), false);
        if (auto* rect = dynamic_cast<eng::RectTransform*>(page)) rect->SetAnchoredPosition({0, 0});
        page->SetLocalScale({1, 1, 1});
        page->gameObject().SetActive(true);
    }
}

void RuleExplainWindow::MovePagePos(int moveNum) {
    // All dots are cleared first, so at most one is marked afterwards.
    for (const auto& t : ticks)
        if (RuleLocationTick* tick = t.Get()) tick->SetBtnUnTickState();
    currentNum = moveNum;
    RulePageItemParent* strip = pageParent.Get();
    if (eng::RectTransform* rect = strip ? strip->Rect() : nullptr) {
        // With the default offset, page 2 rests at x = -754 x 2 = -1508: the strip moves left to
        // bring later pages in.
        core = eng::UiTweens::AnchorPos(*rect, offset * static_cast<float>(moveNum), kPageSeconds);
        core->SetEase(eng::Ease::OutQuint);
        eng::Ref<RuleExplainWindow> self(this);
        core->OnComplete([self] {
            if (RuleExplainWindow* window = self.Get(); window && !window->cores.empty()) window->cores.pop_front();
        });
        cores.push_back(core);
    }
    // Without a dot template ticks is empty, and the page still turns.
    if (moveNum >= 0 && moveNum < static_cast<int>(ticks.size()))
        if (RuleLocationTick* tick = ticks[moveNum].Get()) tick->SetBtnTickState();
    ShowArrows();
}

void RuleExplainWindow::ShowArrows() {
    const bool single = pageCount <= 1;
    // OnLeft and OnRight check no range themselves; hiding the arrow at each end keeps them inside
    // the book. Of three pages, the first shows right, the second both and the last left.
    if (eng::Button* b = leftBtn.Get()) b->gameObject().SetActive(!single && currentNum > 0);
    if (eng::Button* b = rightBtn.Get()) b->gameObject().SetActive(!single && currentNum < pageCount - 1);
}

bool RuleExplainWindow::GetMoveNumTryMove(bool isLeft) {
    const int target = isLeft ? currentNum + 1 : currentNum - 1;
    if (target < 0 || target >= pageCount) return false;
    MovePagePos(target);
    return true;
}

void RuleExplainWindow::OnExit() {
    // Slides are killed before closing, so that they stop moving the strip.
    for (auto& tween : cores)
        if (tween) tween->Kill();
    cores.clear();
    Close();
}

}  // namespace game
