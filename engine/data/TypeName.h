#pragma once
#include <string>
#include <typeinfo>

namespace eng {

// Readable C++ type names for log lines ("game::BigNumber" rather than a mangled symbol).
class TypeName {
public:
    static std::string Demangle(const char* mangled);

    template <class T>
    static std::string Of() {
        return Demangle(typeid(T).name());
    }
};

}  // namespace eng
