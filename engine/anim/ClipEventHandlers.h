#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class Component;
class GameObject;

// The "Type.Method" names the bare-named events of clips call on an object: every registered component type of
// the object that has the method, in component order, each name once. For each clip, every registered type with
// the method is worked out once and shared by every animator playing the clip; firing only matches them against
// the object's components, so it builds nothing and sees the components the object has at that moment.
class ClipEventHandlers {
public:
    // A registered type that has an event's method, and the name to call.
    struct Handler {
        const std::type_info* type = nullptr;
        // Named "Transform": a transform whose own type is not registered.
        bool isTransform = false;
        std::string method;

        bool Handles(const Component& component) const;
    };
    // One list per event of the clip, by event index (empty for an event naming its type itself).
    using Lists = std::vector<std::vector<Handler>>;

    // Shared so a handler that destroys the animator cannot take the lists from under the caller.
    std::shared_ptr<const Lists> For(const std::shared_ptr<const AnimationClip>& clip);

    // Calls fn(method) for each of `handlers` that a component of go has, in component order, each once; the
    // matches are taken before the first call, so a call that changes the components does not change the list.
    template <class F>
    static size_t Call(const GameObject& go, const std::vector<Handler>& handlers, F&& fn);

private:
    struct Bound {
        std::shared_ptr<const AnimationClip> clip;
        std::shared_ptr<const Lists> lists;
        // The registries' changes when the lists were worked out; later registrations make them out of date.
        unsigned long long registries = 0;
    };
    static unsigned long long Registries();
    // Clips kept for every animator; emptied when full (clips made at run time) and when the registries reset.
    static constexpr size_t kMaxBound = 512;
    static std::vector<Bound>& AllBound();
    static std::shared_ptr<const Lists> Bind(const std::shared_ptr<const AnimationClip>& clip);
    // Fills `matched` with the indices of the handlers go has, in component order, each once; returns the count
    // (which may exceed `capacity`: only the first `capacity` are written).
    static size_t Match(const GameObject& go, const std::vector<Handler>& handlers, size_t* matched, size_t capacity);

    // The clip this animator met last.
    std::shared_ptr<const AnimationClip> lastClip_;
    std::shared_ptr<const Lists> last_;
    unsigned long long lastRegistries_ = 0;
};

template <class F>
size_t ClipEventHandlers::Call(const GameObject& go, const std::vector<Handler>& handlers, F&& fn) {
    constexpr size_t kInline = 16;
    size_t inlineMatched[kInline];
    size_t count = Match(go, handlers, inlineMatched, kInline);
    std::vector<size_t> more;
    const size_t* matched = inlineMatched;
    if (count > kInline) {
        more.resize(count);
        count = Match(go, handlers, more.data(), count);
        matched = more.data();
    }
    for (size_t i = 0; i < count; ++i)
        if (!fn(handlers[matched[i]].method)) break;
    return count;
}

}  // namespace eng
