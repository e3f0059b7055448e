#include "engine/anim/Animator.h"

#include "engine/anim/ClipEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

bool Animator::Play(const std::string& stateName) {
    for (const auto& state : states) {
        if (state.name != stateName) continue;
        current_ = stateName;
        player_.Play(state.clip);
        ++generation_;
        return true;
    }
    Log::Error("Animator state not found: " + stateName + " (on " + gameObject().name() + ")");
    return false;
}

void Animator::OnDisable() {
    player_.Stop();
    current_.clear();
    ++generation_;
}

void Animator::LateUpdate() {
    if (!player_.isPlaying()) return;
    const auto events = player_.Advance(Time::deltaTime * speed);
    ApplyPose();
    const int generation = generation_;
    for (const ClipEvent* event : events) {
        FireEvent(*event);
        if (generation != generation_) return;
    }
}

void Animator::ApplyPose() {
    const AnimationClip* clip = player_.clip();
    const float time = player_.time();
    for (const auto& curve : clip->curves) {
        Transform* target = FindTarget(curve.path);
        if (!target) continue;
        const auto values = curve.SampleNumbers(time);
        switch (*ClipCurve::PropertyOf(curve.property)) {
            case ClipProperty::Position:
                if (values.size() >= 3) target->SetLocalPosition({values[0], values[1], values[2]});
                break;
            case ClipProperty::Scale:
                if (values.size() >= 3) target->SetLocalScale({values[0], values[1], values[2]});
                break;
            case ClipProperty::Active:
                if (!values.empty()) target->gameObject().SetActive(values[0] > 0.5f);
                break;
            case ClipProperty::Color:
            case ClipProperty::Sprite:
                // Drawn properties need the target's sprite renderer, which the render layer provides.
                break;
        }
    }
}

void Animator::FireEvent(const ClipEvent& event) {
    bool handled = false;
    for (Component* component : gameObject().GetComponents())
        if (auto* receiver = dynamic_cast<ClipEventReceiver*>(component)) handled = receiver->OnClipEvent(event) || handled;
    if (!handled) Log::Warning("Clip event without a handler: " + event.function + " (on " + gameObject().name() + ")");
}

Transform* Animator::FindTarget(const std::string& path) const {
    Transform* current = &transform();
    size_t start = 0;
    while (current && start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* found = nullptr;
        for (size_t i = 0; i < current->childCount() && !found; ++i)
            if (current->GetChild(i)->gameObject().name() == name) found = current->GetChild(i);
        current = found;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return current;
}

}  // namespace eng
