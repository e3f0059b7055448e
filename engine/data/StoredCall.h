#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonField.h"

namespace eng {

// A listener stored in a template: {"ref": "#id", "call": "Type.Method"}, called through MethodRegistry.
struct StoredCall {
    Ref<GameObject> target;
    std::string call;

    // Logs and returns false when the target is gone or the method cannot be called.
    bool Invoke() const;
};

template <>
struct JsonField<StoredCall> {
    static void Write(JsonWriter& w, const StoredCall& call);
    // The method must be registered when the template is read.
    static bool Read(JsonReader& r, const nlohmann::json& j, StoredCall& call);
};

}  // namespace eng
