#pragma once
#include <memory>

namespace eng {
class GameObject;
}

namespace game {

// What a building's quick upgrade asks of the quick-upgrade canvas it copied over the building: the upgrade
// windows' ring on that copy. Start-up installs theirs; until then (or after Install(nullptr)) an unwired default
// logs an error per call.
class IQuickUpdateCanvas {
public:
    virtual ~IQuickUpdateCanvas() = default;

    // Binds the copy to the building: the park camera, the building's highlight objects and position, the mask.
    virtual void Init(eng::GameObject& canvas, int parkObjIdEnum) = 0;
    // Lays out the buttons of the building's upgradable properties, one after another.
    virtual void CreateButtons(eng::GameObject& canvas) = 0;

    static IQuickUpdateCanvas& Get();
    static void Install(std::shared_ptr<IQuickUpdateCanvas> canvas);
};

}  // namespace game
