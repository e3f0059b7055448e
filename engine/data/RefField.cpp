/*
 * Turns references to objects and components into JSON text and back. Writing asks the current
 * ReferenceNamer for the object's text and adds the component's type name; reading splits that
 * text again and lets the TemplateReader find the object, after which the caller picks the
 * component.
 */
#include "engine/data/RefField.h"

#include "engine/data/ReferenceNamer.h"
#include "engine/data/TemplateReader.h"
#include "engine/data/TypeRegistry.h"

namespace eng {

GameObject* RefField::ReadTarget(JsonReader& r, const nlohmann::json& j, std::string& typeName) {
    const nlohmann::json* text = JsonReader::FindMember(j, "ref");
    if (!text || !text->is_string()) {
        r.Fail(j, "a reference {\"ref\": ...}");
        return nullptr;
    }
    // Only a TemplateReader can resolve an object from its text, so a read through another kind of
    // reader fails here.
    auto* reader = dynamic_cast<TemplateReader*>(&r);
    if (!reader) {
        r.Fail(j, "a reference read from a template");
        return nullptr;
    }
    std::string ref = text->get<std::string>();
    std::string objectPart = ref;
    // The last colon splits the text: "#id:Type" gives "#id" and "Type". Without a colon typeName
    // is left untouched, so callers pass an empty string.
    if (auto colon = ref.rfind(':'); colon != std::string::npos) {
        objectPart = ref.substr(0, colon);
        typeName = ref.substr(colon + 1);
    }
    std::string why;
    GameObject* go = reader->ResolveObject(objectPart, why);
    if (!go) r.Fail(j, "a resolvable reference (\"" + ref + "\": " + why + ")");
    return go;
}

Component* RefField::ComponentNamed(GameObject& go, const std::string& typeName) {
    for (Component* c : go.GetComponents())
        if (TypeRegistry::NameOf(*c) == typeName) return c;
    return nullptr;
}

void RefField::FailMissingComponent(JsonReader& r, const nlohmann::json& j, const std::string& wanted) {
    r.Fail(j, "a reference to an object with a " + wanted);
}

std::string RefField::Text(const GameObject* target, const Component* component) {
    ReferenceNamer* namer = ReferenceNamer::Current();
    std::string name = target && namer ? namer->Name(*target) : std::string();
    if (!name.empty() && component) name += ":" + TypeRegistry::NameOf(*component);
    return name;
}

void RefField::Write(JsonWriter& w, const GameObject* target, const Component* component) {
    std::string name = Text(target, component);
    if (name.empty()) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("ref");
    w.String(name);
    w.EndObject();
}

}  // namespace eng
