#pragma once
#include "engine/bridge/JavaCall.h"

namespace eng {

// The desktop side of one Java class: answers its static calls.
class JavaStandIn {
public:
    virtual ~JavaStandIn() = default;
    // The result for a void method is ignored; a result of the wrong type gives the caller its default value.
    virtual JavaValue CallStatic(const JavaCall& call) = 0;
};

}  // namespace eng
