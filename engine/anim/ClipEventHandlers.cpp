/*
 * Finds which registered methods a clip's bare event names stand for, and which of them an
 * object's components answer to. For looks in the animator's last result, then in the list shared
 * by all animators, and only then has Bind search the registries. Match does the part that depends
 * on the object, at the moment an event fires.
 */
#include "engine/anim/ClipEventHandlers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/TypeRegistry.h"

namespace eng {

bool ClipEventHandlers::Handler::Handles(const Component& component) const {
    if (isTransform) return TypeRegistry::Of(component) == nullptr && dynamic_cast<const Transform*>(&component);
    // The exact type is compared, so a component does not answer to a handler of its base class.
    return &typeid(component) == type;
}

std::shared_ptr<const ClipEventHandlers::Lists> ClipEventHandlers::For(
    const std::shared_ptr<const AnimationClip>& clip) {
    const unsigned long long registries = Registries();
    // The usual case, an animator staying with one clip, ends here without searching the shared
    // list.
    if (last_ && lastClip_ == clip && lastRegistries_ == registries) return last_;
    last_ = nullptr;
    for (const Bound& bound : AllBound())
        if (bound.clip == clip && bound.registries == registries) last_ = bound.lists;
    if (!last_) last_ = Bind(clip);
    lastClip_ = clip;
    lastRegistries_ = registries;
    return last_;
}

// One sum stands for both registries, so a single comparison tells whether lists are out of date.
unsigned long long ClipEventHandlers::Registries() { return MethodRegistry::Changes() + TypeRegistry::Changes(); }

std::vector<ClipEventHandlers::Bound>& ClipEventHandlers::AllBound() {
    static std::vector<Bound> all;
    static bool registered = false;
    if (!registered) {
        // The clearing callback is added once, on first use, however often the list is fetched.
        registered = true;
        Registry::Add([] { AllBound().clear(); });
    }
    return all;
}

std::shared_ptr<const ClipEventHandlers::Lists> ClipEventHandlers::Bind(
    const std::shared_ptr<const AnimationClip>& clip) {
    auto lists = std::make_shared<Lists>(clip->events.size());
    for (size_t e = 0; e < clip->events.size(); ++e) {
        const std::string& function = clip->events[e].function;
        // The list stays empty but keeps its place, so list indices go on matching event indices.
        if (function.find('.') != std::string::npos) continue;
        std::vector<Handler>& handlers = (*lists)[e];
        TypeRegistry::ForEachType([&](const TypeRegistry::Type& type) {
            std::string method = type.name + "." + function;
            if (MethodRegistry::Contains(method)) handlers.push_back({type.info, false, std::move(method)});
        });
        // A transform of no registered type is named "Transform".
        if (MethodRegistry::Contains("Transform." + function)) handlers.push_back({nullptr, true, "Transform." + function});
    }
    auto& all = AllBound();
    // Emptying the cache is harmless to animators using its lists, since they share ownership of
    // them.
    if (all.size() >= kMaxBound) all.clear();
    // Removes the entry made under earlier registrations, so a clip has one at most.
    std::erase_if(all, [&](const Bound& bound) { return bound.clip == clip; });
    all.push_back({clip, lists, Registries()});
    return lists;
}

size_t ClipEventHandlers::Match(const GameObject& go, const std::vector<Handler>& handlers, size_t* matched,
                                size_t capacity) {
    size_t count = 0;
    go.ForEachComponent<Component>([&](const Component& component) {
        for (size_t h = 0; h < handlers.size(); ++h) {
            if (!handlers[h].Handles(component)) continue;
            const size_t written = std::min(count, capacity);
            // Two components of one type yield their handler once. Beyond capacity repeats go
            // unnoticed, so the count may come out too high; Call then runs a second pass with
            // room for that many, which gives the exact count.
            if (std::find(matched, matched + written, h) != matched + written) continue;
            if (count < capacity) matched[count] = h;
            ++count;
        }
    });
    return count;
}

}  // namespace eng
