/*
 * Maintains the tree of scene objects: a node is owned by its parent's child list or by its
 * scene's root list, and Insert and Detach move that ownership. Changes to the tree or to active
 * state bump HierarchyVersion, so that kept query results are rebuilt. Destruction marks the whole
 * subtree first, then tears it down, then frees it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {

GameObject::GameObject(const std::string& name) : name_(name) {}

GameObject::~GameObject() { HierarchyVersion::Bump(); }

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Create(std::make_unique<Transform>(), ComponentType::Of<Transform>(), name, parent);
}

GameObject* GameObject::Create(std::unique_ptr<Transform> transform, const ComponentType& type, const std::string& name,
                               Transform* parent) {
    GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    Scene* scene = parentObject ? parentObject->scene_ : &SceneManager::GetActiveScene();
    std::unique_ptr<GameObject> owned(new GameObject(name));
    // SIZE_MAX is clamped to the list's length, so the new object becomes the last sibling.
    GameObject* go = Insert(std::move(owned), parentObject, scene, SIZE_MAX);
    // Set directly, since there are no components or children to notify yet; it must precede
    // Attach, which refreshes the transform's activation.
    go->activeInHierarchy_ = parentObject ? parentObject->activeInHierarchy_ : true;
    HierarchyVersion::Bump();
    go->transform_ = transform.get();
    go->Attach(std::move(transform), type);
    // Insert skipped this call because transform_ was still null then.
    go->transform_->ParentChanged();
    return go;
}

// Takes ownership and links the object at `index`, clamped to the end: index 9 in a list of 3
// inserts at 3. With a parent, the parent's scene wins over `scene`.
GameObject* GameObject::Insert(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene, size_t index) {
    Children& list = parent ? parent->children_ : scene->roots_;
    GameObject* raw = object.get();
    raw->parent_ = parent;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(object));
    raw->SetSceneInTree(parent ? parent->scene_ : scene);
    if (raw->transform_) {
        raw->transform_->MarkWorldStale();
        raw->transform_->ParentChanged();
    }
    HierarchyVersion::Bump();
    return raw;
}

// The back pointer and type must be set before Register, which reads the type to choose the update
// lists; RefreshActivation comes last because it may run callbacks that expect a registered
// component.
void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(component));
    HierarchyVersion::Bump();
    Lifecycle::Register(*raw);
    raw->RefreshActivation();
}

std::vector<Component*> GameObject::GetComponents() const {
    std::vector<Component*> out;
    CollectComponents(out);
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged state ends the descent: under a parent being switched on, a child with
    // activeSelf_ false stays inactive, and so does everything below it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    HierarchyVersion::Bump();
    // Callbacks may add components or children; index loops pick those up safely.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActivation();
    // The member is read afresh for each child, so if a callback has switched this object again,
    // the remaining children get the latest state.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(activeInHierarchy_);
}

void GameObject::SetSceneInTree(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneInTree(scene);
}

GameObject::Children& GameObject::SiblingList() const { return parent_ ? parent_->children_ : scene_->roots_; }

// Returns the list's length when the object is not in it, which Detach takes as "not linked".
size_t GameObject::IndexInSiblings() const {
    const Children& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return list.size();
}

std::unique_ptr<GameObject> GameObject::Detach() {
    Children& list = SiblingList();
    size_t index = IndexInSiblings();
    if (index == list.size()) return nullptr;
    // Ownership leaves the slot before the erase, which would otherwise delete the object. The
    // caller must keep the result or the whole subtree dies with it.
    std::unique_ptr<GameObject> self = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    parent_ = nullptr;
    HierarchyVersion::Bump();
    return self;
}

// The subtree counts as destroyed at once, while the object itself stays allocated until the
// queued destroy is carried out.
void GameObject::ScheduleDestroy() {
    MarkTreeDestroyed();
    QueueDestroy();
}

void GameObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (auto& c : components_) c->MarkDestroyed();
    for (auto& child : children_) child->MarkTreeDestroyed();
}

// Parents go before children, and components in the order they were attached, so the transform
// comes first.
void GameObject::TeardownTree() {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Teardown();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->TeardownTree();
}

void GameObject::DestroyNow() {
    // Stops a second teardown when a callback run by the first asks for this object's destruction
    // again.
    if (tearingDown_) return;
    tearingDown_ = true;
    MarkTreeDestroyed();
    TeardownTree();
    // The local owner deletes this object, its components and its children on return, so nothing
    // may touch a member after this line.
    std::unique_ptr<GameObject> self = Detach();
}

void GameObject::RemoveComponentNow(Component* component) {
    component->MarkDestroyed();
    component->Teardown();
    // Frees the component; the caller's pointer dangles from here on.
    std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    HierarchyVersion::Bump();
}

// False means "stop the whole walk", so a skipped subtree returns true and its siblings are still
// visited. An inactive or destroyed node hides its descendants too.
bool GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    if (isDestroyed() || (!includeInactive && !activeInHierarchy_)) return true;
    if (!visit(const_cast<GameObject&>(*this))) return false;
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->VisitTree(includeInactive, visit)) return false;
    return true;
}

void GameObject::ForEachActiveInScene(const std::function<bool(GameObject&)>& visit) {
    const Scene& scene = SceneManager::GetActiveScene();
    for (size_t i = 0; i < scene.roots_.size(); ++i)
        if (!scene.roots_[i]->VisitTree(false, visit)) return;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    ForEachActiveInScene([&](GameObject& go) {
        if (go.name_ == name) found = &go;
        // Returning false at the first match ends the walk, so the earliest object in scene order
        // wins among equal names.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    ForEachActiveInScene([&](GameObject& go) {
        if (go.tag_ == tag) found = &go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    ForEachActiveInScene([&](GameObject& go) {
        if (go.tag_ == tag) out.push_back(&go);
        return true;
    });
    return out;
}

}  // namespace eng
