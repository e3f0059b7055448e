/*
 * Declares the state of one run's rewards and the two steps by which it changes: the Get methods
 * add a reward, the Refresh methods bring the bar and bubbles up to date. The same reward is held
 * as a grant and as a display line, and the two use different units for coins. The referenced UI
 * objects are bound by name through Reflect, and Init has to run before rewards arrive because it
 * connects the texts and fills the free slots.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/TreasureHuntClearanceRewardTypeEnum.h"
#include "game/core/config/TreasureHuntRewardPieceTypeEnum.h"
#include "game/core/records/BigNumItemData.h"
#include "game/treasurehunt/AwardViewData.h"
#include "game/treasurehunt/TreasureHuntQueuedText.h"

namespace game {

class TreasureHuntWindow;
class TreasureHuntAwardItem;

// The run's collected rewards: what will be granted, the lines the result windows show, and the award bar of the
// game window with one vessel per kind and two bubbles listing the sculptures and materials.
class TreasureHuntAwardList : public eng::Component {
public:
    eng::Ref<eng::Text> coinNumTxt;
    eng::Ref<eng::Transform> coinItem;
    eng::Ref<eng::Image> funcIcon;
    eng::Ref<eng::Text> funcTxt;
    eng::Ref<eng::Transform> funcItem;
    eng::Ref<eng::Text> snowSculptureNumTxt;
    // RefreshBubble puts its copies of snowSculptureAwardItem under this parent.
    eng::Ref<eng::Transform> snowSculptureAwardItemParent;
    eng::Ref<TreasureHuntAwardItem> snowSculptureAwardItem;
    eng::Ref<eng::Button> snowSculptureBtn;
    eng::Ref<eng::Transform> snowSculptureBubbleObj;
    eng::Ref<eng::Text> materialNumTxt;
    eng::Ref<eng::Transform> materialAwardItemParent;
    eng::Ref<TreasureHuntAwardItem> materialAwardItem;
    eng::Ref<eng::Button> materialBtn;
    eng::Ref<eng::Transform> materialBubbleObj;
    eng::Ref<eng::Button> awardParticularsMask;
    // The places of the bar in the order they are filled; despite the name these are the slots,
    // and the vessels are coinItem, funcItem and the two buttons.
    std::vector<eng::Ref<eng::Transform>> awardVessels;

    // What is paid out, one entry per item id, with coins already converted.
    std::vector<BigNumItemData> gameAwardList;
    // What the windows show, one line per reward item id, with coins still in seconds.
    std::vector<AwardViewData> viewAwardData;
    std::optional<BigNumItemData> spillData;
    // Seconds of coin income, not coins; CoinsOfSeconds converts them for the text.
    int coinNum = 0;
    int snowSculptureNum = 0;
    int materialNum = 0;
    // Doubles as the sign that a known function card was won: while it is empty, funcTxt is not
    // set.
    std::string funcCardImg;

    template <class V>
    void Reflect(V& v) {
        // The strings are the keys under which the fields are bound, so renaming one also affects
        // the data that uses it.
        v("coinNumTxt", coinNumTxt);
        v("coinItem", coinItem);
        v("funcIcon", funcIcon);
        v("funcTxt", funcTxt);
        v("funcItem", funcItem);
        v("snowSculptureNumTxt", snowSculptureNumTxt);
        v("snowSculptureAwardItemParent", snowSculptureAwardItemParent);
        v("snowSculptureAwardItem", snowSculptureAwardItem);
        v("snowSculptureBtn", snowSculptureBtn);
        v("snowSculptureBubbleObj", snowSculptureBubbleObj);
        v("materialNumTxt", materialNumTxt);
        v("materialAwardItemParent", materialAwardItemParent);
        v("materialAwardItem", materialAwardItem);
        v("materialBtn", materialBtn);
        v("materialBubbleObj", materialBubbleObj);
        v("awardParticularsMask", awardParticularsMask);
        v("awardVessels", awardVessels);
    }

    void Init(TreasureHuntWindow* facade);
    // A reward piece was uncovered: the cash-out button shows, then the reward is added.
    void GetChessAward(TreasureHuntRewardPieceTypeEnum awardType, int num, int rewardPieceItemId);
    // A level was passed: its clearance reward is added.
    void GetAddChessAward(TreasureHuntClearanceRewardTypeEnum passAwardType, int num, int rewardPieceItemId);
    void RefreshViewAwardToGetChessAward(TreasureHuntRewardPieceTypeEnum type);
    void RefreshViewAwardToGetPassLevel();
    // Grants the run once; later calls do nothing.
    void GameOverGetAward();
    // True as soon as GameOverGetAward starts, not only after the rewards are booked.
    bool IsGranted() const { return granted_; }
    const std::optional<BigNumItemData>& GetSpillData() const { return spillData; }
    const std::vector<AwardViewData>& GetAwardViewData() const { return viewAwardData; }
    void SetSnowSculptureBubbleView(bool isView);
    void SetMaterialBubbleView(bool isView);

private:
    void AddAward(AwardType type, int num, int itemId, const std::string& log);
    void ShowVessel(eng::Transform* vessel);
    void RefreshBubble();
    void ToggleBubble(eng::Transform* bubble, bool isView);
    void OnMaskClick();

    eng::Ref<TreasureHuntWindow> facade_;
    // Slots not yet taken, next one in front; ShowVessel removes them one by one.
    std::vector<eng::Ref<eng::Transform>> freeSlots_;
    // The bubble tiles made by the last RefreshBubble, kept so that the next one can destroy them.
    std::vector<eng::Ref<eng::GameObject>> createItems_;
    // One queue per counted kind, each tied to its text in Init; function cards have none.
    TreasureHuntQueuedText coinText_, sculptureText_, materialText_;
    // Nothing in this class sets it back, so one list component grants one run.
    bool granted_ = false;
};

}  // namespace game
