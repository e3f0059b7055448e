#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Object.h"
#include "engine/core/RoomAhead.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// A node of a scene: name, tag, layer, active flag, a Transform, components and children in sibling order.
// Its scene (or parent) owns it.
class GameObject : public Object {
public:
    // Created as a root of the active scene, or as the last child of `parent`.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // The same with a derived transform (a RectTransform for UI).
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return Create(std::make_unique<TTransform>(), ComponentType::Of<TTransform>(), name, parent);
    }
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    // Root objects with this flag move into the next scene when one is loaded.
    bool keepAcrossLoads() const { return keepAcrossLoads_; }
    void SetKeepAcrossLoads(bool keep) { keepAcrossLoads_ = keep; }

    // Creates T (with these constructor arguments), attaches it and runs Awake/OnEnable as the object's state
    // allows; Start follows before its first Update.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), ComponentType::Of<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = c->template As<T>(); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](GameObject& go) {
            go.CollectComponents(out);
            return true;
        });
        return out;
    }
    std::vector<Component*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectComponents(out);
        return out;
    }
    // Calls f with each live component that is a T, in order, without making a list.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (T* t = c->template As<T>(); t && !c->isDestroyed()) f(*t);
        }
    }

    // Queries over the active scene's active objects, in scene order (depth first, siblings in order).
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        return ObjectsOfType<T>();
    }
    // The same list without a copy, kept from one hierarchy change to the next: valid until objects or
    // components are added, moved, (de)activated or destroyed. The list keeps room ahead (KeepRoomAhead).
    template <class T>
    static const std::vector<T*>& ObjectsOfType() {
        struct Kept {
            uint64_t version = 0;
            std::vector<T*> list;
        };
        static Kept kept;
        const uint64_t version = HierarchyVersion::Current();
        if (kept.version != version) {
            kept.list.clear();
            ForEachActiveInScene([&](GameObject& go) {
                go.CollectComponents(kept.list);
                return true;
            });
            KeepRoomAhead(kept.list);
            kept.version = version;
        }
        return kept.list;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    using Children = std::vector<std::unique_ptr<GameObject>>;

    explicit GameObject(const std::string& name);
    static GameObject* Create(std::unique_ptr<Transform> transform, const ComponentType& type, const std::string& name,
                              Transform* parent);
    static GameObject* Insert(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene, size_t index);
    // Visits active objects of the active scene until `visit` returns false.
    static void ForEachActiveInScene(const std::function<bool(GameObject&)>& visit);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void ScheduleDestroy() override;
    void DestroyNow() override;
    void MarkTreeDestroyed();
    void TeardownTree();
    friend class Component;
    void RemoveComponentNow(Component* component);
    // Recomputes activeInHierarchy below a parent whose state is `parentActive` and delivers the callbacks.
    void PropagateActive(bool parentActive);
    void SetSceneInTree(Scene* scene);
    Children& SiblingList() const;
    size_t IndexInSiblings() const;
    std::unique_ptr<GameObject> Detach();
    bool VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    template <class T>
    void CollectComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = c->template As<T>(); t && !c->isDestroyed()) out.push_back(t);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepAcrossLoads_ = false;
    bool tearingDown_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Children children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng
