#pragma once
#include "engine/anim/ClipEvent.h"

namespace eng {

// A component that takes the events of the clips an Animator on its object plays. It answers by the event's
// function name and returns whether it has a handler of that name.
class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    virtual bool OnClipEvent(const ClipEvent& event) = 0;
};

}  // namespace eng
