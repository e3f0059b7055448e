#pragma once
#include <string>

namespace eng {

// A mark in a clip that calls the handler named `function` on the animated object's components.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("function", function);
        v("stringParameter", stringParameter);
        v("floatParameter", floatParameter);
        v("intParameter", intParameter);
    }
};

}  // namespace eng
