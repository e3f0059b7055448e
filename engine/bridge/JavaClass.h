#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/bridge/JavaBridge.h"
#include "engine/core/Log.h"

namespace eng {

// A handle on a Java class by its full name, for static calls:
//   JavaClass sdk("com.example.Sdk");
//   sdk.CallStatic("LogEvent", name);                   // void
//   bool ready = sdk.CallStatic<bool>("IsInitComplete");
// A missing class or a result of another type logs and gives R's default value.
class JavaClass {
public:
    explicit JavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& ClassName() const { return className_; }

    template <class R = void, class... Args>
    R CallStatic(const std::string& method, const Args&... args) const {
        JavaValue result = JavaBridge::Instance().CallStatic(className_, JavaCall{method, {JavaValue(args)...}});
        if constexpr (!std::is_void_v<R>) {
            if (auto value = result.template As<R>()) return *value;
            if (!result.IsVoid())
                Log::Warning("java bridge: " + className_ + "." + method + " answered " + result.ToText() +
                             " of another type");
            return R{};
        }
    }

private:
    std::string className_;
};

}  // namespace eng
