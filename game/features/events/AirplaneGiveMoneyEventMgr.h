#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/events/EventTypes.h"
#include "game/core/util/SceneInstance.h"

namespace game {

class Airplane;

// Starts the money airplane and holds the current flyer; the main page's countdown bubble follows it.
class AirplaneGiveMoneyEventMgr : public SceneInstance<AirplaneGiveMoneyEventMgr> {
public:
    using Action = std::function<void()>;

    // The side column's countdown bubble; set in the scene.
    eng::Ref<eng::GameObject> _airPlaneButton;
    // Raised when a started event's flyer could not be made, so no `airPlaneShow` follows for it.
    PlainEvent airplaneNotMade;

    template <class V>
    void Reflect(V& v) {
        v("_airPlaneButton", _airPlaneButton);
    }

    void StartEvent(Action complete);
    void ShowAirplane();
    void ShowTip();
    void LookAtTheAirplane();
    bool IsAirplaneNull() const;
    void PauseFly();
    void ContinueFly();
    Airplane* CurAirplane() const;
    // The airplane gather bubble slides out and stays when enough bubbles are collected for another event.
    static void ShowGatherBubbleIfFull();

private:
    eng::Ref<eng::GameObject> _curAirplane;
};

}  // namespace game
