#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class GameObject;

// The "Type.Method" names the bare-named events of clips call on an object: every registered component type of
// the object that has the method, in component order, each name once. Worked out once for each clip and sequence
// of component types, shared by every animator that meets the same pair, so firing an event builds no names.
class ClipEventHandlers {
public:
    // One list of names per event of the clip, by event index (empty for an event naming its type itself).
    using Lists = std::vector<std::vector<std::string>>;

    // Shared so a handler that destroys the animator cannot take the lists from under the caller.
    std::shared_ptr<const Lists> For(const GameObject& go, const std::shared_ptr<const AnimationClip>& clip);

private:
    struct Bound {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<const std::type_info*> types;
        std::shared_ptr<const Lists> lists;
    };
    // Pairs kept for every animator; emptied when full (clips made at run time) and when the registries reset.
    static constexpr size_t kMaxBound = 512;
    static std::vector<std::shared_ptr<const Bound>>& AllBound();

    static bool SameTypes(const GameObject& go, const std::vector<const std::type_info*>& types);
    static std::shared_ptr<const Bound> Bind(const GameObject& go, const std::shared_ptr<const AnimationClip>& clip);

    // The pair this animator met last.
    std::shared_ptr<const Bound> last_;
};

}  // namespace eng
