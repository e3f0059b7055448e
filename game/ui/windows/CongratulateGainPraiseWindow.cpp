/*
 * Fills the praise page from PraiseDataHandler: the collected amount goes into a worded text, and
 * the guest words become talk items cloned under one parent. Init reads the handler itself, so the
 * collection must be recorded there before it runs. OnDestroy then passes the page's star over to
 * the praise bar.
 */
#include "game/ui/windows/CongratulateGainPraiseWindow.h"

#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/StrUtil.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/MathDeal.h"
#include "game/ui/PraiseAndProfitStateMgr.h"

namespace game {

void CongratulateGainPraiseWindow::Init(float) {
    const PraiseDataHandler& praise = PraiseDataHandler::Instance();
    _addPraiseValue = praise.GetMailBoxPraiseValue();
    _guestWords = praise.GetCongratulationGetPraiseValueGuestWords();
    if (auto* text = addPraiseValueText.Get()) {
        // SetText overwrites the placeholder, so the wording is saved first and a later Init can
        // still insert a new amount.
        if (_valueWording.empty()) _valueWording = text->text;
        text->SetText(StrUtil::ReplacePlaceHolder(_valueWording, MathDeal::MathRoundToString(_addPraiseValue)));
    }
    eng::Transform* father = talkItemFather.Get();
    if (!father) return;
    for (auto* prototype : {talkItemLeft.Get(), talkItemRight.Get()})
        if (prototype) prototype->gameObject().SetActive(false);
    for (const auto& word : _guestWords) {
        CongratulateGainPraiseWindowTalkItem* prototype = word.isLeft ? talkItemLeft.Get() : talkItemRight.Get();
        // A missing prototype drops only the words of its side; the rest keep their order.
        if (!prototype) continue;
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(prototype->gameObject(), father);
        auto* item = copy ? copy->GetComponent<CongratulateGainPraiseWindowTalkItem>() : nullptr;
        if (!item) continue;
        copy->SetActive(true);
        item->Init(word);
    }
    if (auto* rect = dynamic_cast<eng::RectTransform*>(father)) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void CongratulateGainPraiseWindow::OnDestroy() {
    PraiseAndProfitStateMgr* bar = PraiseAndProfitStateMgr::instance;
    eng::Transform* star = starImageTransform.Get();
    // The position is relative to the star's parent, not a world position.
    if (bar && star) bar->ShowEffect(star->localPosition());
    PageBase::OnDestroy();
}

}  // namespace game
