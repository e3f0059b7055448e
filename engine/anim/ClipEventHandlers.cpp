#include "engine/anim/ClipEventHandlers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/TypeRegistry.h"

namespace eng {

std::shared_ptr<const ClipEventHandlers::Lists> ClipEventHandlers::For(
    const GameObject& go, const std::shared_ptr<const AnimationClip>& clip) {
    if (!last_ || last_->clip != clip || !SameTypes(go, last_->types)) {
        last_ = nullptr;
        for (const auto& bound : AllBound())
            if (bound->clip == clip && SameTypes(go, bound->types)) last_ = bound;
        if (!last_) last_ = Bind(go, clip);
    }
    return last_->lists;
}

std::vector<std::shared_ptr<const ClipEventHandlers::Bound>>& ClipEventHandlers::AllBound() {
    static std::vector<std::shared_ptr<const Bound>> all;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Registry::Add([] { AllBound().clear(); });
    }
    return all;
}

bool ClipEventHandlers::SameTypes(const GameObject& go, const std::vector<const std::type_info*>& types) {
    size_t i = 0;
    bool same = true;
    go.ForEachComponent<Component>([&](const Component& component) {
        same = same && i < types.size() && types[i] == &typeid(component);
        ++i;
    });
    return same && i == types.size();
}

std::shared_ptr<const ClipEventHandlers::Bound> ClipEventHandlers::Bind(
    const GameObject& go, const std::shared_ptr<const AnimationClip>& clip) {
    auto bound = std::make_shared<Bound>();
    bound->clip = clip;
    go.ForEachComponent<Component>([&](const Component& component) { bound->types.push_back(&typeid(component)); });
    auto lists = std::make_shared<Lists>(clip->events.size());
    for (size_t e = 0; e < clip->events.size(); ++e) {
        const std::string& function = clip->events[e].function;
        if (function.find('.') != std::string::npos) continue;
        std::vector<std::string>& methods = (*lists)[e];
        go.ForEachComponent<Component>([&](const Component& component) {
            const std::string type = TypeRegistry::NameOf(component);
            std::string method = type + "." + function;
            if (!type.empty() && MethodRegistry::Contains(method) &&
                std::find(methods.begin(), methods.end(), method) == methods.end())
                methods.push_back(std::move(method));
        });
    }
    bound->lists = std::move(lists);
    auto& all = AllBound();
    if (all.size() >= kMaxBound) all.clear();
    all.push_back(bound);
    return bound;
}

}  // namespace eng
