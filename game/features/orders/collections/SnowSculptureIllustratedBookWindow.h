/*
 * Declares the sculpture page with its widgets, its run-time state and the calls its cells and
 * buttons make into it. The widgets are listed in Reflect by name, while the data, the cells, the
 * hub and the animations are filled in by the page's own methods.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/data/RefField.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/collections/SnowSculptureItem.h"

namespace game {

class IllustratedBookWindow;

// The sculpture page of the book: one cell per sculpture, the chest with its progress (it wiggles when it can be
// opened) and the reward bubble shown when an opening is refused. Hides the hub while open.
class SnowSculptureIllustratedBookWindow : public WindowBase {
public:
    eng::Ref<eng::Button> helpBtn;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> awardBtn;
    eng::Ref<eng::Button> bubbleMaskBtn;
    eng::Ref<eng::Transform> bubble;
    eng::Ref<eng::Text> bubbleTxt;
    eng::Ref<eng::GameObject> awardRedPointObj;
    eng::Ref<eng::Image> scheduleImg;
    eng::Ref<eng::Text> scheduleTxt;
    eng::Ref<eng::Transform> snowSculptureItemParent;
    // Template that Init copies once for each sculpture, under snowSculptureItemParent.
    eng::Ref<SnowSculptureItem> snowSculptureItem;
    // Taken once in Init. Each cell works on its own copy, so a new mark cleared by a tap does not
    // change this list.
    std::vector<SnowSculptureDto> snowSculptureData;
    std::vector<eng::Ref<SnowSculptureItem>> items;
    // Set by Init and shown again by Close; it may be empty by then.
    eng::Ref<IllustratedBookWindow> facade;
    // The bubble's current animation, shared by opening and closing so that either can stop the
    // other.
    std::shared_ptr<eng::Tween> tw;
    // The chest's wiggle; null while the button is still.
    std::shared_ptr<eng::Sequence> lockIconRotation;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("helpBtn", helpBtn);
        v("closeBtn", closeBtn);
        v("awardBtn", awardBtn);
        v("bubbleMaskBtn", bubbleMaskBtn);
        v("bubble", bubble);
        v("bubbleTxt", bubbleTxt);
        v("awardRedPointObj", awardRedPointObj);
        v("scheduleImg", scheduleImg);
        v("scheduleTxt", scheduleTxt);
        v("snowSculptureItemParent", snowSculptureItemParent);
        v("snowSculptureItem", snowSculptureItem);
    }

    void Init(IllustratedBookWindow* hub);
    void SetSchedule();
    void SetTreasureChestState(int curNum, int totalNum);
    void OnAward();
    void OpenBubble();
    void CloseBubble();
    void OnHelp();
    void OpenContent(const SnowSculptureDto& data);
    void Close() override;
    void SetRedPoint(bool isView);
    // Target of the close button. It goes through the override, so the animations are stopped and
    // the hub returns.
    void OnClose() { Close(); }

private:
    void StopChest();
    void SetIsNotAward();
};

}  // namespace game
