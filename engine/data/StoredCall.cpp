/*
 * Stores a listener as an object reference plus a method name and calls it through MethodRegistry.
 * The name is checked against the registry on reading, while the target is checked again at each
 * call, since the object may have been destroyed in between.
 */
#include "engine/data/StoredCall.h"

#include "engine/core/Log.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/RefField.h"

namespace eng {

bool StoredCall::Invoke() const {
    GameObject* go = target.Get();
    if (!go) {
        Log::Error("Stored listener " + call + ": its object is gone");
        return false;
    }
    return MethodRegistry::Invoke(call, *go);
}

void JsonField<StoredCall>::Write(JsonWriter& w, const StoredCall& call) {
    w.BeginObject();
    w.Key("ref");
    std::string ref = RefField::Text(call.target.Get(), nullptr);
    if (ref.empty())
        w.Null();
    else
        w.String(ref);
    w.Key("call");
    w.String(call.call);
    w.EndObject();
}

bool JsonField<StoredCall>::Read(JsonReader& r, const nlohmann::json& j, StoredCall& call) {
    const nlohmann::json* method = JsonReader::FindMember(j, "call");
    if (!method || !method->is_string()) return false;
    if (!MethodRegistry::Contains(method->get<std::string>())) {
        r.Fail(j, "a registered method (\"" + method->get<std::string>() + "\")");
        return false;
    }
    std::string ignoredType;
    GameObject* go = RefField::ReadTarget(r, j, ignoredType);
    if (!go) return false;
    // Assigned only after both parts have proved valid, so a failed read leaves the call as it
    // was.
    call.target = go;
    call.call = method->get<std::string>();
    return true;
}

}  // namespace eng
