#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/ClipEventHandlers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace eng {

class Transform;

// Plays clips by state name on its object and the objects under it. It advances after every Update (in
// LateUpdate): samples the pose first (positions, scales, active flags, and the colour and sprite of the target's
// SpriteRenderer), then calls the events the play head passed. An event names a method registered in
// MethodRegistry: "Type.Method" as it stands, or a bare "Method" called as "Type.Method" on each registered
// component type of the object. Speed stays as set across plays. Disabling stops the clip and leaves everything
// where the clip put it.
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    float speed = 1;

    template <class V>
    void Reflect(V& v) {
        v("states", states);
        v("speed", speed);
    }

    // The state's clip from its start; an unknown name logs an error and changes nothing.
    bool Play(const std::string& stateName);
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return player_.isPlaying(); }
    const ClipPlayer& player() const { return player_; }

    // Works out the event handlers of every state's clip, so the first event of a clip builds nothing.
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyPose();
    static void ApplySprite(const std::string& address, Transform& target);
    void FireEvent(const ClipEvent& event);
    Transform* FindTarget(const std::string& path) const;

    ClipPlayer player_;
    ClipEventHandlers handlers_;
    std::vector<const ClipEvent*> passed_;
    std::string current_;
    // Changes with every Play and stop, so an event handler that plays or stops ends the events of the old play.
    int generation_ = 0;
};

}  // namespace eng
