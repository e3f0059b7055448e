#pragma once
#include <string>

#include "game/core/events/EventTypes.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// One material entry of the gathering window: the entry and the button that starts its gathering.
struct TutorialMaterialEntry {
    eng::GameObject* entry = nullptr;
    eng::Button* btn = nullptr;
};

// What the material gathering tutorial uses of the first gathering site (the glacier forest) and its window.
class ITutorialMaterialGather {
public:
    virtual ~ITutorialMaterialGather() = default;
    // The site in the park; null when the park has none.
    virtual eng::GameObject* Site() = 0;
    // Raised by the site's tap first, before it unlocks itself or opens its window.
    virtual PlainEvent* SiteClickEvent() = 0;
    // The tap on the site, as the player's.
    virtual void ClickSite() = 0;
    virtual void SetSiteLockedLookLayer(const std::string& layer) = 0;
    virtual void ResumeSiteLockedLookLayer() = 0;
    virtual bool IsGatherWindow(eng::GameObject& window) = 0;
    // The window's material board (its pits).
    virtual eng::GameObject* MaterialBoard(eng::GameObject& window) = 0;
    // The object under which the window lays out its material entries.
    virtual eng::GameObject* MaterialList(eng::GameObject& window) = 0;
    virtual TutorialMaterialEntry FirstMaterialEntry(eng::GameObject& window) = 0;
    virtual eng::Button* FreeQuickBtn(eng::GameObject& window) = 0;
    virtual eng::Button* GainBtn(eng::GameObject& window) = 0;
};

}  // namespace game
