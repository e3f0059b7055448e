/*
 * Declares the bar that turns a tapped button into a tag and a tag into a list of device ids for
 * the page.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class UpgradeWindowDevicePage;

// The device tab's tag bar: all, catering, skiing, open and recreation devices.
class UpgradeWindowItemButton : public eng::Component {
public:
    // The values index both button lists, so the order here and the order of the buttons must
    // agree.
    enum class TagState : int { AllTag = 0, CaterTag = 1, SkiTag = 2, OpenTag = 3, RecreationTag = 4 };
    static constexpr int kTagCount = 5;

    std::vector<eng::Ref<eng::Button>> selectedButtons;
    std::vector<eng::Ref<eng::GameObject>> unSelectedButtons;
    eng::Ref<UpgradeWindowDevicePage> page;
    // Filled by InitTagData; a switch before that finds no ids.
    std::map<TagState, std::vector<parkObjIdEnum>> tags;

    template <class V>
    void Reflect(V& v) {
        v("selectedButtons", selectedButtons);
        v("unSelectedButtons", unSelectedButtons);
        v("page", page);
    }

    void Init();
    void InitTagData();
    // Returns to the tag that Init also ends on.
    void FirstButton() { SwitchToView(TagState::AllTag); }
    void SwitchToView(TagState tag);
    void LoseViewButton(TagState tag);
    TagState CurrentTag() const { return _current; }

private:
    TagState _current = TagState::AllTag;
    // Set once the click listeners are attached, so that repeated Init calls leave them alone.
    bool _bound = false;
};

}  // namespace game
