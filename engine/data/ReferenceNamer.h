#pragma once
#include <string>

namespace eng {

class GameObject;

// What reference fields write while a scene or template is written out.
class ReferenceNamer {
public:
    virtual ~ReferenceNamer() = default;
    // The reference text of an object; empty when it cannot be named (the reference is written as null).
    virtual std::string Name(const GameObject& target) = 0;

    // Null when nothing is being written.
    static ReferenceNamer* Current();

    // Makes a namer current for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(ReferenceNamer& namer);
        ~Scope();

    private:
        ReferenceNamer* saved_;
    };
};

}  // namespace eng
