/*
 * Serialises live objects into scene JSON that Template can parse again. Write first counts the
 * ids of the objects under the roots, then makes its namer current and walks each root depth
 * first; reference fields met on the way ask that namer for their text. The counting has to come
 * first, because a reference may point to an object written later.
 */
#include "engine/data/SceneWriter.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Files.h"
#include "engine/data/ObjectIds.h"
#include "engine/data/ReferenceNamer.h"
#include "engine/data/TemplateFields.h"
#include "engine/data/TypeRegistry.h"

namespace eng {
namespace {

class SceneNamer : public ReferenceNamer {
public:
    explicit SceneNamer(const std::vector<GameObject*>& roots) {
        for (GameObject* root : roots) Count(*root);
    }
    std::string Name(const GameObject& target) override {
        const std::string& id = ObjectIds::Of(target);
        // A duplicated id, or one on an object outside the written roots (count 0), cannot
        // identify its target in the file, so the path is used.
        if (!id.empty() && idCount_[id] == 1) return "#" + id;
        // Built from the target upwards: CloseButton, then Body/CloseButton, up to and including
        // the root's name, as a path without a scope expects.
        std::string path = target.name();
        for (GameObject* at = target.parent(); at; at = at->parent()) path = at->name() + "/" + path;
        return path;
    }

private:
    void Count(const GameObject& go) {
        if (!ObjectIds::Of(go).empty()) ++idCount_[ObjectIds::Of(go)];
        for (size_t i = 0; i < go.transform().childCount(); ++i) Count(go.transform().GetChild(i)->gameObject());
    }
    std::map<std::string, int> idCount_;
};

void WriteObject(JsonWriter& w, const GameObject& go) {
    w.BeginObject();
    w.Key("name");
    w.String(go.name());
    if (!ObjectIds::Of(go).empty()) {
        w.Key("id");
        w.String(ObjectIds::Of(go));
    }
    w.Key("tag");
    w.String(go.tag());
    w.Key("layer");
    w.Int(go.layer());
    w.Key("active");
    w.Bool(go.activeSelf());
    const Transform& t = go.transform();
    w.Key("transform");
    w.BeginObject();
    w.Key("position");
    w.Value(t.localPosition());
    w.Key("rotation");
    w.Value(t.localEulerAngles());
    w.Key("scale");
    w.Value(t.localScale());
    w.EndObject();
    w.Key("components");
    w.BeginArray();
    for (Component* c : go.GetComponents()) {
        const TypeRegistry::Type* type = TypeRegistry::Of(*c);
        // Components without a registered type have no writer and are left out.
        if (!type) continue;
        w.BeginObject();
        w.Key("type");
        w.String(type->name);
        // Adds the fields beside "type" in the object already open, the flat form that the
        // template parser takes apart.
        type->write(*c, w);
        w.EndObject();
    }
    w.EndArray();
    w.Key("children");
    w.BeginArray();
    for (size_t i = 0; i < t.childCount(); ++i) WriteObject(w, t.GetChild(i)->gameObject());
    w.EndArray();
    w.EndObject();
}

}  // namespace

std::string SceneWriter::Write(const std::string& sceneName, const std::vector<GameObject*>& roots) {
    SceneNamer namer(roots);
    // Declared after the namer, so it is destroyed first and the current pointer does not outlive
    // the namer.
    ReferenceNamer::Scope scope(namer);
    JsonWriter w;
    w.BeginObject();
    w.Key("name");
    w.String(sceneName);
    w.Key("objects");
    w.BeginArray();
    for (GameObject* root : roots) WriteObject(w, *root);
    w.EndArray();
    w.EndObject();
    // Our writer fixes the numbers; the ordered re-dump only adds line breaks and indentation.
    return nlohmann::ordered_json::parse(w.Text()).dump(2) + "\n";
}

bool SceneWriter::SaveActiveScene(const std::string& path) {
    Scene& scene = SceneManager::GetActiveScene();
    return Files::WriteAtomic(path, Write(scene.name(), scene.GetRootGameObjects()), false);
}

}  // namespace eng
