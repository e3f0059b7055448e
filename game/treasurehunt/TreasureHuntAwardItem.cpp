/*
 * Turns one award line into a visible tile: the award type decides the picture path and the label,
 * which then go to the icon and the text. Names come from the item table through localisation,
 * while pictures come from that table, the hunt's services or a fixed coin picture. Init fills and
 * activates the tile. DwAniView reads none of that data and only animates the scale of itemObj.
 */
#include "game/treasurehunt/TreasureHuntAwardItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/treasurehunt/TreasureHuntTween.h"
#include "game/core/config/FunctionCardConfigMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/treasurehunt/TreasureHuntServices.h"

namespace game {
namespace {

// An id without a config gives an empty name instead of failing.
std::string ItemName(int itemId) {
    const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemId);
    return config ? LocalizationMgr::GetText(config->name) : std::string();
}

// A card's name carries its strength in {0}: the minutes it lasts, or else the guests it brings.
std::string CardName(int itemId) {
    const auto* card = FunctionCardConfigMgr::Instance().GetItemConfigById(itemId);
    if (!card) return ItemName(itemId);
    // A duration wins over a multiple: time 30 with multiple 5 puts 30 into the name, time 0 with
    // multiple 5 puts 5.
    int strength = card->effectiveTime > 0 ? card->effectiveTime : card->effectiveMultiple;
    return StrUtil::ReplacePlaceHolder(ItemName(itemId), std::to_string(strength));
}

std::string ItemImg(int itemId) {
    const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemId);
    return config ? config->img : std::string();
}

}  // namespace

void TreasureHuntAwardItem::Init(const AwardViewData& viewData) {
    data = viewData;
    // A tile copied from an inactive original becomes visible here.
    gameObject().SetActive(true);
    eng::Image* icon = itemIcon.Get();
    eng::Text* text = numTxt.Get();
    std::string iconPath, label;
    switch (data.awardType) {
        case AwardType::Coin:
            iconPath = std::string(PathConfig::treasureHuntAwardPath) + "earnings";
            // For coins num is an amount of coin cards, so it is converted before it is shown.
            label = ItemDataHandler::Instance().CalculateCoinCardToCoinNum(52312, data.num).GetShowString();
            break;
        case AwardType::SnowSculpture: {
            std::string img = TreasureHuntServices::Get().GetSnowSculptureImg(data.rewardPieceItemId);
            if (!img.empty()) iconPath = std::string(PathConfig::illustratedBookImgPath) + img;
            // The label is the name without data.num; TreasureHuntAwardList::RefreshBubble shows
            // the count by making one tile per sculpture.
            label = ItemName(data.rewardPieceItemId);
            break;
        }
        case AwardType::FunctionCard: {
            std::string img = ItemImg(data.rewardPieceItemId);
            if (!img.empty()) iconPath = std::string(PathConfig::treasureHuntAwardPath) + img;
            label = CardName(data.rewardPieceItemId);
            break;
        }
        case AwardType::Material: {
            auto material = MaterialConfigMgr::Instance().GetMaterialConfigsById(data.rewardPieceItemId);
            std::string img = ItemImg(data.rewardPieceItemId);
            // The picture needs an entry in both the material and the item table; the amount is
            // shown either way.
            if (material && !img.empty()) iconPath = std::string(PathConfig::gatherMaterialImagePath) + img;
            label = std::to_string(data.num);
            break;
        }
    }
    if (text) text->SetText(label);
    if (icon) {
        // Without a path the icon is hidden, so the tile does not show a picture left over from
        // its original.
        icon->gameObject().SetActive(!iconPath.empty());
        if (!iconPath.empty()) CommonClassExtension::SetSpriteAsyncByPath(icon, iconPath);
    }
}

void TreasureHuntAwardItem::DwAniView() {
    eng::Transform* obj = itemObj.Get();
    if (!obj) return;
    obj->SetLocalScale({0, 0, 0});
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(Eased(eng::Tweens::Scale(*obj, {1.2f, 1.2f, 1.2f}, 0.17f), eng::Ease::OutSine));
    sequence->Append(Eased(eng::Tweens::Scale(*obj, {1, 1, 1}, 0.13f), eng::Ease::InOutSine));
}

}  // namespace game
