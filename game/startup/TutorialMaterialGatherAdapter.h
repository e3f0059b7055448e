#pragma once
#include "game/tutorial/seams/ITutorialMaterialGather.h"

namespace game {

// The material gathering tutorial's view of the glacier forest's site and of the gathering window.
class TutorialMaterialGatherAdapter : public ITutorialMaterialGather {
public:
    eng::GameObject* Site() override;
    PlainEvent* SiteClickEvent() override;
    void ClickSite() override;
    void SetSiteLockedLookLayer(const std::string& layer) override;
    void ResumeSiteLockedLookLayer() override;
    bool IsGatherWindow(eng::GameObject& window) override;
    eng::GameObject* MaterialBoard(eng::GameObject& window) override;
    eng::GameObject* MaterialList(eng::GameObject& window) override;
    TutorialMaterialEntry FirstMaterialEntry(eng::GameObject& window) override;
    eng::Button* FreeQuickBtn(eng::GameObject& window) override;
    eng::Button* GainBtn(eng::GameObject& window) override;
};

}  // namespace game
