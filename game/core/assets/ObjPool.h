#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Reusable objects made from one template. Free objects wait inactive under freeObjParent; the most recently
// freed is handed out first. The pool never destroys an object and has no upper bound. Objects destroyed by
// someone else are dropped from its lists instead of being handed out again.
class ObjPool {
public:
    // Makes one object from the template under the given parent; null when it cannot.
    using Maker = std::function<eng::GameObject*(eng::Transform* parent)>;

    ObjPool(Maker originObj, eng::Transform* freeObjParent, int initNum);

    eng::GameObject* CreateObj(eng::Transform* parent) const;
    // An object under parent (keeping its world position), active, with local scale 1; null only when a new
    // object was needed and could not be made.
    eng::GameObject* Get(eng::Transform* parent);
    // False (with a warning) when obj is not handed out by this pool.
    bool Free(eng::GameObject* obj);
    // Live objects handed out plus free ones.
    int Size();
    // Live objects handed out and not given back.
    int InUse();
    // Every object this pool has made, destroyed ones too.
    size_t Made() const { return made; }
    // Every object waiting free, most recently freed last.
    template <class Visit>
    void ForEachFree(Visit visit) const {
        for (const eng::Ref<eng::GameObject>& obj : freeObjList)
            if (obj) visit(*obj);
    }

private:
    using List = std::vector<eng::Ref<eng::GameObject>>;
    static void DropDead(List& list);
    eng::GameObject* TakeFree();
    // Room in both lists for `size` objects.
    void KeepRoom(size_t size);

    Maker originObj;
    eng::Ref<eng::Transform> freeObjParent;
    List freeObjList;
    List usedObjList;
    size_t made = 0;
};

}  // namespace game
