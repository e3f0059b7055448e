/*
 * Builds one card per offer by copying a template card, and decides which offer is marked as
 * recommended. The offers come from BiddingTaskDataHandler, and each card gets its own offer and a
 * pointer back to this window.
 */
#include "game/features/events/BiddingWindow.h"

#include "engine/data/TemplateInstantiator.h"
#include "game/features/events/BiddingItem.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

void BiddingWindow::Init() {
    auto& data = BiddingTaskDataHandler::Instance();
    const std::vector<BiddingDTO> offers = data.GetThreeConfigs();
    const int recommended = GetRecommendID(offers);
    BubbleEventServices::Get().Analytics(BubbleEventsAnalyticsEnum::ShowBiddingWindow);
    BiddingItem* card = item.Get();
    if (!card || !itemContent) return;
    // The template is hidden so that only its copies show, and each copy is switched on explicitly
    // afterwards.
    card->gameObject().SetActive(false);
    for (const BiddingDTO& offer : offers) {
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(card->gameObject(), itemContent.Get());
        if (!copy) continue;
        copy->SetActive(true);
        auto* made = copy->GetComponent<BiddingItem>();
        if (!made) continue;
        made->Init(offer, offer.biddingConfig->id == recommended, this);
        _cards.emplace_back(made);
    }
}

// Until a contract has been finished the first offer is recommended; later the highest reward per
// hour wins. 600 over 12 hours gives 50 and 300 over 4 hours gives 75, so the second is chosen.
// Equal rates keep the earlier offer, and each offer needs a non-null biddingConfig.
int BiddingWindow::GetRecommendID(const std::vector<BiddingDTO>& biddingCons) {
    if (biddingCons.empty()) return -1;
    if (BiddingTaskDataHandler::Instance().GetFinishTimes() == 0) return biddingCons[0].biddingConfig->id;
    int best = biddingCons[0].biddingConfig->id;
    float bestPerHour = -1;
    for (const BiddingDTO& offer : biddingCons) {
        const float hours = offer.biddingConfig->duration;
        const float perHour = hours > 0 ? static_cast<float>(offer.reWardResource.num.GetDoubleValue()) / hours : 0;
        if (perHour > bestPerHour) {
            bestPerHour = perHour;
            best = offer.biddingConfig->id;
        }
    }
    return best;
}

}  // namespace game
