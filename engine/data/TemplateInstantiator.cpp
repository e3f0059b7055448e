/*
 * Builds live objects from prototypes, and copies live objects by way of prototypes. Each build
 * runs in two passes: Create makes the whole tree with its components, then Fill reads the fields,
 * so a reference can point to an object that comes later. Build itself resolves the references, by
 * id, by path or by clone name. Copying takes a Snapshot while a CloneNamer is current and feeds
 * the result through the same two passes. If either pass fails, the roots created so far are
 * destroyed and the caller gets null or false.
 */
#include "engine/data/TemplateInstantiator.h"

#include <map>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RefSlots.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectIds.h"
#include "engine/data/ReferenceNamer.h"
#include "engine/data/TemplateFields.h"
#include "engine/data/TemplateReader.h"
#include "engine/data/TypeRegistry.h"

namespace eng {
namespace {

// Scale starts at one, the value that leaves sizes unchanged. The member order matters, since
// SnapshotTransform fills the struct by position.
struct TransformFields {
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::one();
    template <class V>
    void Reflect(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// One instantiation: creates the objects, then fills them; resolves references against what it created.
class Build : public ReferenceResolver {
public:
    Build(std::string source, bool clone) : source_(std::move(source)), clone_(clone) {}

    // Creates one object and its subtree, parent before children, so nodes_ ends up in depth-first
    // order; ByCloneName relies on that. False means an error was logged, and Run then discards
    // what exists.
    bool Create(const ObjectPrototype& proto, Transform* parent, GameObject* scope, const std::string& path,
                bool root) {
        const TypeRegistry::RectKind* rectKind = proto.isRect ? TypeRegistry::GetRectKind() : nullptr;
        if (proto.isRect && !rectKind) return Fail(path, "\"rect\" needs the UI's RectTransform, which is not registered");
        GameObject* go = rectKind ? rectKind->create(proto.name, parent) : GameObject::Create(proto.name, parent);
        // Recorded before a component or child can fail, so Discard also reaches a half-built
        // root.
        if (root) roots_.push_back(go);
        // From here down paths start at this object, for its own fields too.
        if (proto.scopeRoot) scope = go;
        go->SetTag(proto.tag);
        go->SetLayer(proto.layer);
        go->SetActive(proto.active);
        // Keeps pointers into the prototypes, so they must stay alive and unmoved until Fill is
        // done.
        nodes_.push_back({&proto, go, scope, path, {}});
        size_t index = nodes_.size() - 1;
        if (!proto.id.empty()) ids_[proto.id].push_back(go);
        for (size_t i = 0; i < proto.components.size(); ++i) {
            const auto& c = proto.components[i];
            const TypeRegistry::Type* type = TypeRegistry::Find(c.type);
            if (!type) return Fail(path + ".components[" + std::to_string(i) + "]", "unknown component type \"" + c.type + "\"");
            nodes_[index].components.push_back({&c, type->add(*go)});
        }
        for (size_t i = 0; i < proto.children.size(); ++i)
            if (!Create(proto.children[i], &go->transform(), scope, path + "/" + proto.children[i].name, false))
                return false;
        return true;
    }

    // Needs all objects and components to exist already, because reading a field may look up any
    // of them.
    bool Fill() {
        for (const Node& node : nodes_) {
            TemplateReader reader(*this, node.scope);
            TransformFields t;
            if (!reader.Record(node.proto->transform, t)) return Fail(node.path + ".transform", reader.Error());
            Transform& transform = node.go->transform();
            transform.SetLocalPosition(t.position);
            transform.SetLocalEulerAngles(t.rotation);
            transform.SetLocalScale(t.scale);
            // Template merges transform and rect members into one JSON object, so the rect kind
            // reads the same one.
            if (node.proto->isRect && !TypeRegistry::GetRectKind()->read(transform, reader, node.proto->transform))
                return Fail(node.path + ".rect", reader.Error());
            for (const auto& [proto, component] : node.components) {
                TemplateReader fields(*this, node.scope);
                if (!TypeRegistry::Find(proto->type)->read(*component, fields, proto->fields))
                    return Fail(node.path + " " + proto->type, fields.Error());
            }
        }
        // Ids are set only when all fields have been read, so a failed build assigns none.
        for (const Node& node : nodes_)
            if (!node.proto->id.empty()) ObjectIds::Set(*node.go, node.proto->id);
        return true;
    }

    // Leaves nodes_ and ids_ with pointers to destroyed objects, so the build must not resolve
    // anything afterwards.
    void Discard() {
        for (GameObject* root : roots_) Object::DestroyImmediate(root);
        roots_.clear();
    }

    GameObject* ResolveObject(const std::string& text, GameObject* scope, std::string& why) override {
        if (!text.empty() && text[0] == '#') return ById(text.substr(1), why);
        // Only copies use these prefixes; in a template a leading $ or @ is an ordinary part of an
        // object's name.
        if (clone_ && !text.empty() && (text[0] == '$' || text[0] == '@')) return ByCloneName(text);
        return ByPath(text, scope, why);
    }

    const std::vector<GameObject*>& Roots() const { return roots_; }

private:
    struct Node {
        const ObjectPrototype* proto;
        GameObject* go;
        GameObject* scope;
        std::string path;
        std::vector<std::pair<const ComponentPrototype*, Component*>> components;
    };

    bool Fail(const std::string& where, const std::string& why) {
        Log::Error("Cannot instantiate " + source_ + ": " + where + ": " + why);
        return false;
    }

    // Ids of this build win over those in the scene: a second instance of a template refers to its
    // own objects, not to the first instance's. An id used twice within the build is refused
    // rather than looked up outside.
    GameObject* ById(const std::string& id, std::string& why) {
        auto it = ids_.find(id);
        if (it != ids_.end()) {
            if (it->second.size() == 1) return it->second.front();
            why = "the id is given to " + std::to_string(it->second.size()) + " objects";
            return nullptr;
        }
        int count = 0;
        if (GameObject* go = ObjectIds::FindInScene(id, &count)) return go;
        why = count > 1 ? "the id is given to " + std::to_string(count) + " objects" : "no object has this id";
        return nullptr;
    }

    // Path segments are child names; in a scene file without a scope the first segment names a root.
    GameObject* ByPath(const std::string& path, GameObject* scope, std::string& why) {
        // From the scope, "Body/CloseButton" takes Body (slash at 4), then goes on at 5 with
        // CloseButton and stops as no slash follows. An empty path skips the loop and gives the
        // scope itself.
        GameObject* at = scope;
        size_t start = 0;
        while (start <= path.size() && !path.empty()) {
            size_t slash = path.find('/', start);
            std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            at = Child(at, name);
            if (!at) {
                why = "no object at this path";
                return nullptr;
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        if (!at) why = "an empty path has no object outside a template";
        return at;
    }

    // Without a parent it searches the roots of this build. Among equal names the first wins.
    GameObject* Child(GameObject* parent, const std::string& name) {
        if (!parent) {
            for (GameObject* root : roots_)
                if (root->name() == name) return root;
            return nullptr;
        }
        for (size_t i = 0; i < parent->transform().childCount(); ++i) {
            GameObject& child = parent->transform().GetChild(i)->gameObject();
            if (child.name() == name) return &child;
        }
        return nullptr;
    }

    // "$n": the copy of the n-th object of the copied subtree; "@index.generation": an object outside it.
    GameObject* ByCloneName(const std::string& text) {
        if (text[0] == '$') {
            size_t n = std::stoul(text.substr(1));
            return n < nodes_.size() ? nodes_[n].go : nullptr;
        }
        // For "@12.3" the dot is at 3, giving index 12 and generation 3.
        size_t dot = text.find('.');
        RefSlots::Handle handle{static_cast<uint32_t>(std::stoul(text.substr(1, dot - 1))),
                                static_cast<uint32_t>(std::stoul(text.substr(dot + 1)))};
        return dynamic_cast<GameObject*>(RefSlots::Resolve(handle));
    }

    std::string source_;
    bool clone_;
    std::vector<Node> nodes_;
    std::vector<GameObject*> roots_;
    std::map<std::string, std::vector<GameObject*>> ids_;
};

// Runs both passes inside one scene build, and discards a failed one before that build ends. An
// empty list of roots succeeds, so a scene file may hold no objects.
bool Run(Build& build, const std::vector<ObjectPrototype>& roots, Transform* parent) {
    Lifecycle::BeginSceneBuild();
    bool ok = true;
    for (const auto& root : roots)
        if (!(ok = build.Create(root, parent, nullptr, root.name, true))) break;
    ok = ok && build.Fill();
    if (!ok) build.Discard();
    Lifecycle::EndSceneBuild();
    return ok;
}

// Names the objects of a live subtree by their depth-first index, and everything else by its Ref handle.
class CloneNamer : public ReferenceNamer {
public:
    explicit CloneNamer(const GameObject& root) { Index(root); }
    std::string Name(const GameObject& target) override {
        auto it = index_.find(&target);
        if (it != index_.end()) return "$" + std::to_string(it->second);
        // Objects outside the subtree are not copied, so the copy keeps referring to the same
        // ones.
        RefSlots::Handle h = target.refHandle();
        return "@" + std::to_string(h.index) + "." + std::to_string(h.generation);
    }

private:
    void Index(const GameObject& go) {
        // The right side is evaluated before the new entry is inserted, so the root gets 0. For A
        // with children B and C, where B has a child D, the numbers are A 0, B 1, D 2, C 3, the
        // same as the positions in nodes_.
        index_[&go] = index_.size();
        for (size_t i = 0; i < go.transform().childCount(); ++i) Index(go.transform().GetChild(i)->gameObject());
    }
    std::map<const GameObject*, size_t> index_;
};

// The members a writer puts into one JSON object.
template <class F>
nlohmann::json Members(F&& write) {
    JsonWriter w;
    w.BeginObject();
    write(w);
    w.EndObject();
    return nlohmann::json::parse(w.Text());
}

void SnapshotTransform(const Transform& t, ObjectPrototype& proto) {
    proto.transform = nlohmann::json::parse(ToJson(TransformFields{t.localPosition(), t.localEulerAngles(), t.localScale()}));
    const TypeRegistry::RectKind* rectKind = TypeRegistry::GetRectKind();
    if (!rectKind) return;
    // The result of write decides whether the copy is built as a rect; its members then join the
    // transform's, as they do in a parsed template.
    nlohmann::json rect = Members([&](JsonWriter& w) { proto.isRect = rectKind->write(t, w); });
    proto.transform.update(rect);
}

ObjectPrototype Snapshot(const GameObject& go) {
    ObjectPrototype proto;
    proto.name = go.name();
    proto.id = ObjectIds::Of(go);
    proto.tag = go.tag();
    proto.layer = go.layer();
    proto.active = go.activeSelf();
    const Transform& t = go.transform();
    SnapshotTransform(t, proto);
    for (Component* c : go.GetComponents()) {
        const TypeRegistry::Type* type = TypeRegistry::Of(*c);
        if (!type) {
            // A Transform is already held in proto.transform, so only other unregistered
            // components get a warning.
            if (!dynamic_cast<Transform*>(c)) Log::Warning("Copy of " + go.name() + " leaves out an unregistered component");
            continue;
        }
        proto.components.push_back({type->name, Members([&](JsonWriter& w) { type->write(*c, w); })});
    }
    for (size_t i = 0; i < t.childCount(); ++i) proto.children.push_back(Snapshot(t.GetChild(i)->gameObject()));
    return proto;
}

}  // namespace

GameObject* TemplateInstantiator::Instantiate(const Template& source, Transform* parent) {
    if (source.isScene || source.roots.size() != 1) {
        Log::Error("Cannot instantiate " + source.address + ": not a template with one root");
        return nullptr;
    }
    Build build(source.address, false);
    return Run(build, source.roots, parent) ? build.Roots().empty() ? nullptr : build.Roots().front() : nullptr;
}

bool TemplateInstantiator::InstantiateScene(const Template& scene) {
    Build build(scene.address, false);
    return Run(build, scene.roots, nullptr);
}

GameObject* TemplateInstantiator::Instantiate(const GameObject& original, Transform* parent) {
    std::vector<ObjectPrototype> roots;
    {
        // The snapshot is complete before anything is created, so the new objects cannot become
        // part of it, even when parent lies inside the original. The namer is needed only while
        // fields are written.
        CloneNamer namer(original);
        ReferenceNamer::Scope scope(namer);
        roots.push_back(Snapshot(original));
    }
    Build build("a copy of " + original.name(), true);
    if (!Run(build, roots, parent)) return nullptr;
    return build.Roots().front();
}

}  // namespace eng
