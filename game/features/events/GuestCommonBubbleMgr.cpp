/*
 * Draws the common bubbles for new guests and answers taps on them. ShouldShowBubble first rolls
 * whether there is a bubble at all, with a chance that depends on how many guests already carry
 * one, then RandomOneBubbleType picks the kind by weights taken from the park's stars. A tap frees
 * the guest's place on the list, which changes the chance for the next guest.
 */
#include "game/features/events/GuestCommonBubbleMgr.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/RandomUtil.h"
#include "game/core/util/WeightUtil.h"
#include "game/features/events/GuestBubbleTypeRandomItem.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/state/rules/PraiseDataHandler.h"

namespace game {

namespace {
constexpr int kWordCount = 53;
constexpr float kWordSeconds = 5;
// A draw happens only while at most this many guests carry a common bubble.
constexpr size_t kMaxCarriersForDraw = 3;
}  // namespace

GuestBubbleEnum GuestCommonBubbleMgr::ShouldShowBubble() {
    // With four or more carriers the size test fails first, so nothing is rolled.
    if (guestWithBubble.size() <= kMaxCarriersForDraw && RandomUtil::DoRand(GetOdds())) return RandomOneBubbleType();
    return GuestBubbleEnum::None;
}

float GuestCommonBubbleMgr::GetOdds() const {
    // Two and three carriers share one chance; the zero above that agrees with
    // kMaxCarriersForDraw, and the two should change together.
    switch (guestWithBubble.size()) {
        case 0: return GameConfig::noGuestBubbleOdds;
        case 1: return GameConfig::oneGuestBubbleOdds;
        case 2:
        case 3: return GameConfig::twoGuestBubbleOdds;
        default: return 0;
    }
}

std::pair<int, int> GuestCommonBubbleMgr::WeightsAtStars(int stars) {
    // Each star short of five moves one step of weight from Word to PraiseValue: at 3 stars two
    // steps move, at 5 none. The sum of both weights stays the same.
    const int moved = GameConfig::guestBubblePraiseValueAddWeightEachStar * (5 - stars);
    return {GameConfig::guestBubbleWordInitWeight - moved, GameConfig::guestBubblePraiseValueInitWeight + moved};
}

GuestBubbleEnum GuestCommonBubbleMgr::RandomOneBubbleType() const {
    auto [word, praise] = WeightsAtStars(PraiseDataHandler::Instance().GetStar());
    const std::vector<GuestBubbleTypeRandomItem> items{{GuestBubbleEnum::Word, word},
                                                       {GuestBubbleEnum::PraiseValue, praise}};
    const GuestBubbleTypeRandomItem* chosen = WeightUtil::ComputedWeightInListOnlyOne(items);
    // A draw that chooses nothing gives None, so the guest simply gets no bubble.
    return chosen ? chosen->guestBubbleType : GuestBubbleEnum::None;
}

void GuestCommonBubbleMgr::OnBubbleClick(IBubbleView* bubble) {
    IBubbleGuest* guest = bubble->GetBubbleGuest();
    RemoveGuest(guest);
    IBubbleEventServices& services = BubbleEventServices::Get();
    services.Analytics(BubbleEventsAnalyticsEnum::ClickGuestBubble);
    switch (bubble->GetGuestBubbleType()) {
        case GuestBubbleEnum::Word: {
            const int k = eng::Random::Range(1, kWordCount + 1);
            const std::string text = LocalizationMgr::Instance().GetTextString("GuestBubbleWord_Content" + std::to_string(k));
            // The guest may have left while its bubble was still up; the tap is still reported,
            // but there is nobody to speak the line.
            if (guest) services.ShowGuestWord(guest, text, kWordSeconds);
            break;
        }
        case GuestBubbleEnum::PraiseValue:
            services.ShowPraiseValueRiseEffect(services.WorldToLocalPos(bubble->GetBubbleWorldPos()));
            break;
        default: break;
    }
}

}  // namespace game
