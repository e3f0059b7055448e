#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"

namespace eng {

// Component types that templates and scene files may name, registered by explicit calls (RegisterEngineTypes,
// RegisterGameTypes): static self-registration would be dropped by the linker from a static library. Fields come
// from the type's Reflect list; a type without one has no fields. A type with a `FieldsRead()` member has it
// called once its fields are filled, before it wakes: the place to make room for what it will hold.
class TypeRegistry {
public:
    struct Type {
        std::string name;
        const std::type_info* info = nullptr;
        std::function<Component*(GameObject&)> add;
        std::function<bool(Component&, JsonReader&, const nlohmann::json&)> read;
        // Writes the fields as members of the object being written.
        std::function<void(Component&, JsonWriter&)> write;
    };

    // The class's record is made here, while the program starts, rather than on its first use in play.
    template <class T>
    static void Register(const std::string& name) {
        (void)ComponentType::Of<T>();
        Type type{name, &typeid(T), [](GameObject& go) -> Component* { return go.AddComponent<T>(); },
                  [](Component& c, JsonReader& r, const nlohmann::json& j) { return ReadFields(static_cast<T&>(c), r, j); },
                  [](Component& c, JsonWriter& w) { WriteFields(static_cast<T&>(c), w); }};
        Add(std::move(type));
    }

    // How "rect" objects (UI objects) are made and filled; the UI module registers it.
    struct RectKind {
        std::function<GameObject*(const std::string& name, Transform* parent)> create;
        std::function<bool(Transform&, JsonReader&, const nlohmann::json&)> read;
        // Writes a live transform's "rect" members as members of the object being written; false, writing
        // nothing, when it is not a UI transform.
        std::function<bool(const Transform&, JsonWriter&)> write;
    };
    static void SetRectKind(RectKind kind);
    static const RectKind* GetRectKind();

    static const Type* Find(const std::string& name);
    // Every registered type under the name components of that type answer to (NameOf), in name order.
    static void ForEachType(const std::function<void(const Type&)>& fn);
    // Moves on with every registration.
    static unsigned long long Changes() { return changes_; }
    // The registered type of a component's dynamic type; null when it is not registered.
    static const Type* Of(const Component& component);
    // The registered name of a component's type; "Transform" for transforms; empty when unknown.
    static std::string NameOf(const Component& component);

private:
    static void Add(Type type);
    static inline unsigned long long changes_ = 0;

    template <class T>
    static bool ReadFields(T& value, JsonReader& r, const nlohmann::json& j) {
        if constexpr (requires { value.Reflect(r); }) {
            if (!r.Record(j, value)) return false;
        }
        if constexpr (requires { value.FieldsRead(); }) value.FieldsRead();
        return true;
    }
    template <class T>
    static void WriteFields(T& value, JsonWriter& w) {
        if constexpr (requires { value.Reflect(w); }) value.Reflect(w);
    }
};

}  // namespace eng
