/*
 * Holds which devices belong to which tag and switches the device page between them. Init fills
 * the lists, binds the buttons once and selects the tag for all devices; each switch updates the
 * buttons and hands the tag's list to the page, which rebuilds its rows.
 */
#include "game/ui/upgrade/UpgradeWindowItemButton.h"

#include <string>

#include "game/ui/upgrade/UpgradeUi.h"
#include "game/ui/upgrade/UpgradeWindowDevicePage.h"

namespace game {
namespace {

std::vector<parkObjIdEnum> Ids(std::initializer_list<int> ids) {
    std::vector<parkObjIdEnum> out;
    for (int id : ids) out.push_back(static_cast<parkObjIdEnum>(id));
    return out;
}

}  // namespace

// Every device a player buys is in a list. The arcade hall (34090) is not: it is the group of the four machines,
// which are bought one by one, and comes with its zone.
void UpgradeWindowItemButton::InitTagData() {
    tags.clear();
    tags[TagState::CaterTag] =
        Ids({34110, 34111, 34080, 34081, 34082, 34083, 34020, 34021, 34022, 34023, 34024, 34025, 34026});
    tags[TagState::SkiTag] = Ids({34120, 34130});
    tags[TagState::OpenTag] = Ids({34000, 34001, 34003});
    tags[TagState::RecreationTag] = Ids({34100, 34140, 34141, 34142, 34143, 34144, 34091, 34092, 34093, 34094, 34150,
                                         34160, 34170, 34180, 34181, 34182, 34183});
    auto& all = tags[TagState::AllTag];
    // Joins the four lists, 13 + 2 + 3 + 17 = 35 ids. Growing the vector through the reference is
    // fine, as the other lists are separate map entries.
    for (TagState tag : {TagState::CaterTag, TagState::SkiTag, TagState::OpenTag, TagState::RecreationTag})
        all.insert(all.end(), tags[tag].begin(), tags[tag].end());
}

void UpgradeWindowItemButton::Init() {
    InitTagData();
    // A second Init refills the lists but must not bind again, or one tap would switch twice. The
    // button's index is the tag's value.
    for (size_t i = 0; !_bound && i < selectedButtons.size(); ++i)
        if (eng::Button* b = selectedButtons[i].Get())
            b->onClick.AddListener(eng::Delegate<>::Lambda(this, "tag" + std::to_string(i),
                                                           [this, i] { SwitchToView(static_cast<TagState>(i)); }));
    _bound = true;
    SwitchToView(TagState::AllTag);
}

void UpgradeWindowItemButton::SwitchToView(TagState tag) {
    LoseViewButton(tag);
    _current = tag;
    // The page reads the list during the call and doesn't keep the pointer. A tag without an entry
    // gets an empty list here, which shows no devices.
    if (auto* p = page.Get()) p->OnTagViewByParkEnum(&tags[tag]);
}

void UpgradeWindowItemButton::LoseViewButton(TagState tag) {
    for (auto& b : selectedButtons) upgrade_ui::Show(b, true);
    for (auto& m : unSelectedButtons) upgrade_ui::Show(m, false);
    const auto i = static_cast<size_t>(tag);
    // The tag in view swaps its button for its unSelectedButtons object, the reverse of what the
    // names suggest.
    if (i < unSelectedButtons.size()) upgrade_ui::Show(unSelectedButtons[i], true);
    if (i < selectedButtons.size()) upgrade_ui::Show(selectedButtons[i], false);
}

}  // namespace game
