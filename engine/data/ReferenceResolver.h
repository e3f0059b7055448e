#pragma once
#include <string>

namespace eng {

class GameObject;

// Finds the object a reference names while a template or scene file is instantiated.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The object part of a reference ("#id", or a path relative to scope); null with the reason on failure.
    virtual GameObject* ResolveObject(const std::string& text, GameObject* scope, std::string& why) = 0;
};

}  // namespace eng
