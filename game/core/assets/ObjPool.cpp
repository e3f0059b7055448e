/*
 * Moves objects between a free list and a used list, making a new one only when no live free
 * object is left. Both lists hold Refs, which turn null when an object is destroyed elsewhere, and
 * such entries are dropped when met. Room is reserved while objects are made or handed out, so
 * that giving one back does not have to allocate.
 */
#include "game/core/assets/ObjPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

ObjPool::ObjPool(Maker originObj, eng::Transform* freeObjParent, int initNum)
    : originObj(std::move(originObj)), freeObjParent(freeObjParent) {
    // A negative initNum cast straight to size_t would become a huge reservation, so it is raised
    // to 0 first.
    KeepRoom(static_cast<size_t>(std::max(initNum, 0)));
    for (int i = 0; i < initNum; ++i) {
        eng::GameObject* obj = CreateObj(freeObjParent);
        // A failed make is skipped, so the pool can start with fewer than initNum objects.
        if (!obj) continue;
        ++made;
        freeObjList.emplace_back(obj);
        obj->SetActive(false);
    }
}

eng::GameObject* ObjPool::CreateObj(eng::Transform* parent) const {
    return originObj ? originObj(parent) : nullptr;
}

eng::GameObject* ObjPool::Get(eng::Transform* parent) {
    eng::GameObject* obj = TakeFree();
    if (obj)
        obj->transform().SetParent(parent, true);
    else if ((obj = CreateObj(parent)))
        ++made;
    if (!obj) return nullptr;
    // A new object grows the pool: both lists keep room for all of it, so giving objects back never grows them.
    KeepRoom(usedObjList.size() + freeObjList.size() + 1);
    obj->transform().SetLocalScale(eng::Vector3::one());
    obj->SetActive(true);
    usedObjList.emplace_back(obj);
    return obj;
}

eng::GameObject* ObjPool::TakeFree() {
    while (!freeObjList.empty()) {
        eng::GameObject* obj = freeObjList.back().Get();
        freeObjList.pop_back();
        if (obj) return obj;
    }
    return nullptr;
}

bool ObjPool::Free(eng::GameObject* obj) {
    DropDead(usedObjList);
    auto it = std::find(usedObjList.begin(), usedObjList.end(), eng::Ref<eng::GameObject>(obj));
    // A second Free of the same object ends here, because the first one moved it out of
    // usedObjList.
    if (!obj || it == usedObjList.end()) {
        eng::Log::Warning("obj not in list!");
        return false;
    }
    usedObjList.erase(it);
    obj->SetActive(false);
    obj->transform().SetParent(freeObjParent.Get(), true);
    freeObjList.emplace_back(obj);
    return true;
}

void ObjPool::KeepRoom(size_t size) {
    // Growth at least doubles: capacity 4 with size 5 reserves 8, so a pool growing one by one
    // seldom reallocates.
    for (List* list : {&freeObjList, &usedObjList})
        if (list->capacity() < size) list->reserve(std::max(size, 2 * list->capacity()));
}

int ObjPool::Size() {
    DropDead(usedObjList);
    DropDead(freeObjList);
    return static_cast<int>(usedObjList.size() + freeObjList.size());
}

int ObjPool::InUse() {
    DropDead(usedObjList);
    return static_cast<int>(usedObjList.size());
}

void ObjPool::DropDead(List& list) {
    std::erase_if(list, [](const eng::Ref<eng::GameObject>& ref) { return !ref; });
}

}  // namespace game
