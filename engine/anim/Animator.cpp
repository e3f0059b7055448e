/*
 * Drives a clip over an object and its descendants. Play hands the clip of a named state to the
 * player; each LateUpdate advances it, writes the sampled curves to their targets and then calls
 * the handlers of the events passed. Handlers may play another clip, disable the animator or
 * destroy it, so the event loop checks a weak reference and the generation counter after each one.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/data/MethodRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

bool Animator::Play(const std::string& stateName) {
    for (const auto& state : states) {
        // When several states share a name, the first is played.
        if (state.name != stateName) continue;
        current_ = stateName;
        player_.Play(state.clip);
        ++generation_;
        return true;
    }
    Log::Error("Animator state not found: " + stateName + " (on " + gameObject().name() + ")");
    return false;
}

void Animator::Awake() {
    size_t most = 0;
    for (const auto& state : states) {
        if (!state.clip) continue;
        // Called for its effect on the shared cache; the result is not needed yet.
        handlers_.For(state.clip);
        most = std::max(most, state.clip->events.size());
    }
    // Room for the events of a frame, twice the busiest clip's for a loop that wraps within it.
    passed_.reserve(2 * most);
}

void Animator::OnDisable() {
    player_.Stop();
    // With the state forgotten and the player stopped, enabling again resumes nothing; it takes
    // another Play.
    current_.clear();
    ++generation_;
}

void Animator::LateUpdate() {
    if (!player_.isPlaying()) return;
    player_.Advance(Time::deltaTime * speed, passed_);
    // The pose goes first so that handlers find the objects as they are at the new time.
    ApplyPose();
    if (passed_.empty()) return;
    const int generation = generation_;
    const Ref<Animator> self(this);
    // By index, and nothing of this animator is read after a handler destroyed it.
    for (size_t i = 0; i < passed_.size(); ++i) {
        FireEvent(*passed_[i]);
        // The reference is tested before the member is read. If the first of three handlers calls
        // Play, the other two events are dropped, as they belong to the earlier play.
        if (!self.Get() || generation != generation_) return;
    }
}

void Animator::ApplyPose() {
    const AnimationClip* clip = player_.clip();
    const float time = player_.time();
    for (const auto& curve : clip->curves) {
        Transform* target = FindTarget(curve.path);
        // A curve whose object is not there is skipped, and the others still apply.
        if (!target) continue;
        const ClipCurve::Numbers values = curve.Sample(time);
        // The dereference needs a known property name; AnimationClip::Parse drops curves with any
        // other.
        switch (*ClipCurve::PropertyOf(curve.property)) {
            case ClipProperty::Position:
                // Sample returns as few numbers as the shorter of its two keys has, so a short key
                // leaves the position alone.
                if (values.size() >= 3) target->SetLocalPosition({values[0], values[1], values[2]});
                break;
            case ClipProperty::Scale:
                if (values.size() >= 3) target->SetLocalScale({values[0], values[1], values[2]});
                break;
            case ClipProperty::Active:
                if (!values.empty()) target->gameObject().SetActive(values[0] > 0.5f);
                break;
            case ClipProperty::Color:
                if (auto* renderer = target->gameObject().GetComponent<SpriteRenderer>();
                    renderer && values.size() >= 3)
                    renderer->color = Color(values[0], values[1], values[2], values.size() > 3 ? values[3] : 1.0f);
                break;
            case ClipProperty::Sprite:
                ApplySprite(curve.SampleSprite(time), *target);
                break;
        }
    }
}

void Animator::ApplySprite(const std::string& address, Transform& target) {
    auto* renderer = target.gameObject().GetComponent<SpriteRenderer>();
    // An empty address keeps the present sprite, and an unchanged one returns before the asset
    // lookup, since this runs every frame.
    if (!renderer || address.empty() || (renderer->sprite && renderer->sprite->address == address)) return;
    // Loads are cached, so each key's sprite is read once; a missing image gives a placeholder.
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(Assets::LoadNow(address))) renderer->sprite = sprite;
}

void Animator::FireEvent(const ClipEvent& event) {
    GameObject& go = gameObject();
    if (event.function.find('.') != std::string::npos) {
        MethodRegistry::Invoke(event.function, go);
        return;
    }
    // Held here: a handler may destroy this animator, and with it its lists.
    const std::shared_ptr<const ClipEventHandlers::Lists> lists = handlers_.For(player_.sharedClip());
    // The list index is the event's position in the clip, found by pointer subtraction: the third
    // event gives 2. The event must therefore be an element of the playing clip's own vector, not
    // a copy.
    const auto& handlers = (*lists)[static_cast<size_t>(&event - player_.clip()->events.data())];
    const Ref<GameObject> alive(&go);
    const size_t called = ClipEventHandlers::Call(go, handlers, [&](const std::string& method) {
        // An earlier handler may have destroyed the object, so this is asked before each call;
        // returning false ends the calls.
        if (!alive.Get()) return false;
        MethodRegistry::Invoke(method, go);
        return true;
    });
    // The count is of matching handlers. At zero none has run, so the object is still there to be
    // named.
    if (called == 0) Log::Warning("Clip event without a handler: " + event.function + " (on " + go.name() + ")");
}

// Goes down one level of direct children per path segment: "A/B" looks up "A", then "B" among the
// children of A. An empty path gives the animator's own transform, a missing segment gives null,
// and the first of equally named children wins.
Transform* Animator::FindTarget(const std::string& path) const {
    Transform* current = &transform();
    size_t start = 0;
    while (current && start < path.size()) {
        const size_t slash = path.find('/', start);
        // A view into the path: looking a target up each frame builds no name.
        const std::string_view name =
            std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* found = nullptr;
        for (size_t i = 0; i < current->childCount() && !found; ++i)
            if (current->GetChild(i)->gameObject().name() == name) found = current->GetChild(i);
        current = found;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return current;
}

}  // namespace eng
