#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonField.h"

// References as template fields: {"ref":"Body/CloseButton"} (a path from the template's root), {"ref":"#id"}
// (a scene-wide id) and {"ref":"#id:Type"} (that object's component of the registered type).
namespace eng {

class RefField {
public:
    // The object a reference names, or null after failing the read with the reason. typeName gets the part
    // after ':' (empty when there is none).
    static GameObject* ReadTarget(JsonReader& r, const nlohmann::json& j, std::string& typeName);
    // The first component of the object whose registered type name is typeName.
    static Component* ComponentNamed(GameObject& go, const std::string& typeName);
    // The reference text the current ReferenceNamer gives; empty when there is none or no namer.
    static std::string Text(const GameObject* target, const Component* component);
    static void Write(JsonWriter& w, const GameObject* target, const Component* component);
    static void FailMissingComponent(JsonReader& r, const nlohmann::json& j, const std::string& wanted);
};

template <class T>
struct JsonField<Ref<T>> {
    static void Write(JsonWriter& w, const Ref<T>& ref) {
        T* target = ref.Get();
        if constexpr (std::is_same_v<T, GameObject>) {
            RefField::Write(w, target, nullptr);
        } else {
            RefField::Write(w, target ? &target->gameObject() : nullptr, target);
        }
    }

    static bool Read(JsonReader& r, const nlohmann::json& j, Ref<T>& ref) {
        if (j.is_null()) {
            ref = nullptr;
            return true;
        }
        std::string typeName;
        GameObject* go = RefField::ReadTarget(r, j, typeName);
        if (!go) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = go;
        } else {
            T* component = typeName.empty() ? go->GetComponent<T>()
                                            : dynamic_cast<T*>(RefField::ComponentNamed(*go, typeName));
            if (!component) {
                RefField::FailMissingComponent(r, j, typeName.empty() ? TypeName::Of<T>() : typeName);
                return false;
            }
            ref = component;
        }
        return true;
    }
};

}  // namespace eng
