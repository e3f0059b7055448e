/*
 * Keeps component types in two maps, from name to record and from C++ type to name, so text can
 * pick a type and a live component can find its registered name. Add fills both maps; Of goes
 * through the second and then the first. The hooks for UI objects sit in a slot of their own.
 */
#include "engine/data/TypeRegistry.h"

#include <optional>

#include <map>
#include <typeindex>

#include "engine/core/Registry.h"

namespace eng {
namespace {

struct Types {
    std::map<std::string, TypeRegistry::Type> byName;
    std::map<std::type_index, std::string> nameOf;
};

Types& All() {
    static Types types;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Destroys every record, so a pointer obtained from Find must not be kept across this
        // reset; changes_ and the rect slot are left as they are.
        Registry::Add([] { All() = Types{}; });
    }
    return types;
}

std::optional<TypeRegistry::RectKind>& RectKindSlot() {
    static std::optional<TypeRegistry::RectKind> kind;
    return kind;
}

}  // namespace

void TypeRegistry::SetRectKind(RectKind kind) { RectKindSlot() = std::move(kind); }

const TypeRegistry::RectKind* TypeRegistry::GetRectKind() { return RectKindSlot() ? &*RectKindSlot() : nullptr; }

void TypeRegistry::Add(Type type) {
    auto& all = All();
    // A type added as "A" and then as "B" stays findable under both, but nameOf keeps only "B", so
    // ForEachType passes over "A".
    all.nameOf[std::type_index(*type.info)] = type.name;
    std::string name = type.name;
    all.byName[name] = std::move(type);
    ++changes_;
}

const TypeRegistry::Type* TypeRegistry::Find(const std::string& name) {
    auto& all = All();
    auto it = all.byName.find(name);
    return it == all.byName.end() ? nullptr : &it->second;
}

void TypeRegistry::ForEachType(const std::function<void(const Type&)>& fn) {
    auto& all = All();
    for (const auto& [name, type] : all.byName) {
        auto it = all.nameOf.find(std::type_index(*type.info));
        if (it != all.nameOf.end() && it->second == name) fn(type);
    }
}

const TypeRegistry::Type* TypeRegistry::Of(const Component& component) {
    auto& all = All();
    auto it = all.nameOf.find(std::type_index(typeid(component)));
    return it == all.nameOf.end() ? nullptr : Find(it->second);
}

std::string TypeRegistry::NameOf(const Component& component) {
    if (const Type* type = Of(component)) return type->name;
    return dynamic_cast<const Transform*>(&component) ? "Transform" : "";
}

}  // namespace eng
