#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The school bus in the park: drives to its stop, waits to be tapped, lets its children out when the offer is
// accepted (or drives off when it is refused) and ends at its leaving point.
class SchoolBus : public eng::Component, public IClickInScene {
public:
    using BusDone = std::function<void(SchoolBus*)>;

    eng::Vector3 startPoint{-22, -21, 0};
    eng::Vector3 stopPoint{-12.6f, -25.6f, 0};
    eng::Vector3 leavePoint{5, -35, 0};
    bool canClick = false;

    template <class V>
    void Reflect(V& v) {
        v("startPoint", startPoint);
        v("stopPoint", stopPoint);
        v("leavePoint", leavePoint);
    }

    void OnDestroy() override;
    void Init(BusDone busStopped, bool isTutorial);
    void OnClick() override;
    void OnAccept();
    void OnRefuse();
    void Leave();
    void SetSortingLayer(const std::string& layer);
    void ResumeSortingLayer() { SetSortingLayer("Game"); }
    void StartActionNormal(BusDone busStopped);
    void StartActionTutorial(BusDone busStopped);
    void BindEvent();
    void RemoveEvent();
    static float GetSpeed() { return 5; }
    bool IsLeaving() const { return _answered; }

private:
    void DriveTo(eng::Vector3 from, eng::Vector3 to, std::function<void()> arrived);
    void UpdateSortingOrder();
    void Stopped(const BusDone& busStopped);

    eng::Ref<eng::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<eng::Tween> _drive;
    bool _answered = false;
};

}  // namespace game
