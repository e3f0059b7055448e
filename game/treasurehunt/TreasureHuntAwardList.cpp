/*
 * Collects a run's rewards and keeps three views of them in step: the grants, the lines for
 * display and the award bar. Both entry points map their own reward enum to AwardType and meet in
 * AddAward, which updates the lists, the counters and the queued texts at once. The bar's texts
 * and the bubble tiles follow only when one of the RefreshViewAward methods is called, so callers
 * add first and refresh afterwards. GameOverGetAward finally hands the grants to the data handler.
 */
#include "game/treasurehunt/TreasureHuntAwardList.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/treasurehunt/TreasureHuntAwardItem.h"
#include "game/treasurehunt/TreasureHuntClone.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {
namespace {

// Kinds without a mapping give nullopt, and the caller then drops the reward without touching any
// list.
std::optional<AwardType> FromPiece(TreasureHuntRewardPieceTypeEnum type) {
    switch (type) {
        case TreasureHuntRewardPieceTypeEnum::Material: return AwardType::Material;
        case TreasureHuntRewardPieceTypeEnum::SnowSculpture: return AwardType::SnowSculpture;
        case TreasureHuntRewardPieceTypeEnum::Coin: return AwardType::Coin;
        default: return std::nullopt;
    }
}

// Clearance rewards have their own enum: they can bring function cards, which pieces cannot, but
// no materials.
std::optional<AwardType> FromClearance(TreasureHuntClearanceRewardTypeEnum type) {
    switch (type) {
        case TreasureHuntClearanceRewardTypeEnum::Coin: return AwardType::Coin;
        case TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture: return AwardType::SnowSculpture;
        case TreasureHuntClearanceRewardTypeEnum::FunctionCard: return AwardType::FunctionCard;
        default: return std::nullopt;
    }
}

// Coin rewards are counted in seconds of income; this turns such a total into the coin text the
// player sees.
std::string CoinsOfSeconds(int seconds) {
    return ItemDataHandler::Instance().CalculateCoinCardToCoinNum(TreasureHuntDataHandler::CoinCard1SecItemId, seconds).GetShowString();
}

}  // namespace

void TreasureHuntAwardList::Init(TreasureHuntWindow* facade) {
    facade_ = facade;
    gameAwardList.clear();
    viewAwardData.clear();
    spillData.reset();
    coinText_.text = coinNumTxt;
    sculptureText_.text = snowSculptureNumTxt;
    materialText_.text = materialNumTxt;
    // A working copy is used up slot by slot, so awardVessels itself keeps the full layout.
    freeSlots_ = awardVessels;
    // The click handlers hold a Ref and check it on each click, so they do nothing if the list can
    // no longer be reached.
    eng::Ref<TreasureHuntAwardList> self(this);
    if (eng::Button* mask = awardParticularsMask.Get()) mask->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntAwardList::OnMaskClick));
    if (eng::Button* b = snowSculptureBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "sculptureBubble", [self] {
            if (auto* list = self.Get()) list->SetSnowSculptureBubbleView(!list->snowSculptureBubbleObj->gameObject().activeSelf());
        }));
    if (eng::Button* b = materialBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "materialBubble", [self] {
            if (auto* list = self.Get()) list->SetMaterialBubbleView(!list->materialBubbleObj->gameObject().activeSelf());
        }));
}

void TreasureHuntAwardList::GetChessAward(TreasureHuntRewardPieceTypeEnum awardType, int num, int rewardPieceItemId) {
    // This comes before the type check, so the button shows even for a piece whose kind is not
    // mapped to a reward.
    if (auto* window = facade_.Get()) window->SetGainBtnView(true);
    auto type = FromPiece(awardType);
    if (!type) return;
    AddAward(*type, num, rewardPieceItemId,
             StrUtil::ReplacePlaceHolders("增加棋子奖励 类型{0} 数量{1}", {std::to_string(static_cast<int>(awardType)), std::to_string(num)}));
}

void TreasureHuntAwardList::GetAddChessAward(TreasureHuntClearanceRewardTypeEnum passAwardType, int num,
                                             int rewardPieceItemId) {
    auto type = FromClearance(passAwardType);
    if (!type) return;
    AddAward(*type, num, rewardPieceItemId,
             StrUtil::ReplacePlaceHolders("增加关卡奖励 类型{0} 数量{1}", {std::to_string(static_cast<int>(passAwardType)), std::to_string(num)}));
}

// Books one reward everywhere it counts: vessel, running total, display line and grant. The new
// total is only handed to the queued text here; TriggerOutputText follows in the refresh methods.
void TreasureHuntAwardList::AddAward(AwardType type, int num, int itemId, const std::string& log) {
    LogUtil::Log(log);
    switch (type) {
        case AwardType::Coin:
            ShowVessel(coinItem.Get());
            coinNum += num;
            // The text is converted from the whole total: 30 and then 60 make coinNum 90, and the
            // coins of 90 seconds are shown.
            coinText_.AddText(CoinsOfSeconds(coinNum));
            break;
        case AwardType::SnowSculpture:
            ShowVessel(snowSculptureBtn ? &snowSculptureBtn->transform() : nullptr);
            snowSculptureNum += num;
            sculptureText_.AddText(std::to_string(snowSculptureNum));
            break;
        case AwardType::Material:
            ShowVessel(materialBtn ? &materialBtn->transform() : nullptr);
            materialNum += num;
            materialText_.AddText(std::to_string(materialNum));
            break;
        case AwardType::FunctionCard: {
            ShowVessel(funcItem.Get());
            const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemId);
            // An unknown card leaves this empty, and RefreshViewAwardToGetPassLevel then leaves
            // funcTxt alone.
            funcCardImg = config ? config->img : std::string();
            break;
        }
    }
    // Lines merge by item id alone: id 7 with 1 and then 2 becomes one line with 3. The line keeps
    // the type of its first reward.
    auto line = std::find_if(viewAwardData.begin(), viewAwardData.end(),
                             [&](const AwardViewData& l) { return l.rewardPieceItemId == itemId; });
    if (line != viewAwardData.end())
        line->num += num;
    else
        viewAwardData.push_back({type, num, itemId});
    // Coins are granted as a converted coin amount, other kinds as num of their own item. The
    // display line above keeps the unconverted num.
    BigNumItemData grant = type == AwardType::Coin
                               ? BigNumItemData::GetCoin(ItemDataHandler::Instance().CalculateCoinCardToCoinNum(
                                     TreasureHuntDataHandler::CoinCard1SecItemId, num))
                               : BigNumItemData(itemId, BigNumber(num));
    // Grants merge by the id inside the grant, so coin rewards join one entry even if their piece
    // ids differ.
    auto entry = std::find_if(gameAwardList.begin(), gameAwardList.end(),
                              [&](const BigNumItemData& e) { return e.itemId == grant.itemId; });
    if (entry != gameAwardList.end())
        entry->num = entry->num + grant.num;
    else
        gameAwardList.push_back(grant);
}

// A kind's first reward puts its vessel into the next free slot of the bar.
void TreasureHuntAwardList::ShowVessel(eng::Transform* vessel) {
    // An active vessel already has its place, so a repeated kind uses up no second slot. Vessels
    // therefore have to start inactive to be placed.
    if (!vessel || vessel->gameObject().activeSelf()) return;
    vessel->gameObject().SetActive(true);
    // With no slot left the vessel is still shown, but stays under its present parent.
    if (freeSlots_.empty()) return;
    eng::Transform* slot = freeSlots_.front().Get();
    // Slots go by order of arrival: if a material comes first and a coin second, they take the
    // first and second slot.
    freeSlots_.erase(freeSlots_.begin());
    if (!slot) return;
    vessel->SetParent(slot, false);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(vessel)) rect->SetAnchoredPosition({0, 0});
}

// Only the text of the collected kind is triggered; the other kinds keep what they have queued.
void TreasureHuntAwardList::RefreshViewAwardToGetChessAward(TreasureHuntRewardPieceTypeEnum type) {
    RefreshBubble();
    if (type == TreasureHuntRewardPieceTypeEnum::Material) materialText_.TriggerOutputText();
    if (type == TreasureHuntRewardPieceTypeEnum::SnowSculpture) sculptureText_.TriggerOutputText();
    if (type == TreasureHuntRewardPieceTypeEnum::Coin) coinText_.TriggerOutputText();
}

void TreasureHuntAwardList::RefreshViewAwardToGetPassLevel() {
    RefreshBubble();
    // Materials are left out because FromClearance never yields them.
    coinText_.TriggerOutputText();
    sculptureText_.TriggerOutputText();
    if (!funcCardImg.empty())
        if (eng::Text* t = funcTxt.Get()) t->SetText("1");
}

void TreasureHuntAwardList::GameOverGetAward() {
    if (granted_) return;
    // Set before the call, so a nested call during granting cannot pay the run twice.
    granted_ = true;
    TreasureHuntDataHandler::Instance().RewardTreasure(&gameAwardList, spillData);
}

// Rebuilds the tiles from viewAwardData instead of patching them, so merged lines need no matching
// to old tiles. Coins and function cards have no bubble and are skipped.
void TreasureHuntAwardList::RefreshBubble() {
    for (auto& item : createItems_)
        if (eng::GameObject* go = item.Get()) eng::Object::Destroy(go);
    createItems_.clear();
    for (const auto& line : viewAwardData) {
        bool sculpture = line.awardType == AwardType::SnowSculpture;
        if (!sculpture && line.awardType != AwardType::Material) continue;
        const TreasureHuntAwardItem* original = sculpture ? snowSculptureAwardItem.Get() : materialAwardItem.Get();
        eng::Transform* parent = sculpture ? snowSculptureAwardItemParent.Get() : materialAwardItemParent.Get();
        // A sculpture line with num 3 makes three tiles, as their labels carry no count; a
        // material line makes one tile labelled with its amount.
        for (int i = 0; i < (sculpture ? line.num : 1); ++i) {
            TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(original, parent);
            if (!tile) break;
            tile->Init(line);
            createItems_.emplace_back(&tile->gameObject());
        }
    }
}

void TreasureHuntAwardList::SetSnowSculptureBubbleView(bool isView) {
    // The other bubble is told to close first, so the two are not opened side by side.
    ToggleBubble(materialBubbleObj.Get(), false);
    ToggleBubble(snowSculptureBubbleObj.Get(), isView);
}

void TreasureHuntAwardList::SetMaterialBubbleView(bool isView) {
    ToggleBubble(snowSculptureBubbleObj.Get(), false);
    ToggleBubble(materialBubbleObj.Get(), isView);
}

// Opens or closes a bubble with a 0.25 s scale tween; a request that matches the present active
// state starts no tween.
void TreasureHuntAwardList::ToggleBubble(eng::Transform* bubble, bool isView) {
    if (!bubble) return;
    bool active = bubble->gameObject().activeSelf();
    if (isView && !active) {
        bubble->gameObject().SetActive(true);
        bubble->SetLocalScale({0, 0, 0});
        eng::Tweens::Scale(*bubble, {1, 1, 1}, 0.25f)->SetEase(eng::Ease::OutBack);
    } else if (!isView && active) {
        // The object stays active until the shrink ends, so activeSelf still reads true while it
        // closes. The Ref is checked because the bubble may be gone by then.
        eng::Ref<eng::GameObject> go(&bubble->gameObject());
        eng::Tweens::Scale(*bubble, {0, 0, 0}, 0.25f)->SetEase(eng::Ease::InBack).OnComplete([go] {
            if (auto* g = go.Get()) g->SetActive(false);
        });
    }
    // Showing a bubble also switches the mask on, so that a click on it can reach OnMaskClick.
    if (isView)
        if (eng::Button* mask = awardParticularsMask.Get()) mask->gameObject().SetActive(bubble->gameObject().activeSelf());
}

// Closes whichever bubble is open; the mask goes at once, without waiting for the shrink.
void TreasureHuntAwardList::OnMaskClick() {
    ToggleBubble(snowSculptureBubbleObj.Get(), false);
    ToggleBubble(materialBubbleObj.Get(), false);
    if (eng::Button* mask = awardParticularsMask.Get()) mask->gameObject().SetActive(false);
}

}  // namespace game
