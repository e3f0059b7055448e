/*
 * Finds a pool by key when an object goes out and by instance id when it comes back. Ids are
 * entered when objects are made or handed out and stay while the object waits free, which is how
 * Release tells a pooled object from one to destroy. A pool must be created for a key before
 * GetObj can give anything for it.
 */
#include "game/core/assets/ObjPoolMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateInstantiator.h"

namespace game {
namespace {

eng::Ref<ObjPoolMgr>& Slot() {
    static eng::Ref<ObjPoolMgr> instance;
    return instance;
}

}  // namespace

ObjPoolMgr* ObjPoolMgr::Instance() {
    return Slot().Get();
}

void ObjPoolMgr::Awake() {
    Slot() = this;
}

void ObjPoolMgr::TryCreateObjPoll(std::string_view key, ObjPool::Maker originObj, int initNum) {
    if (CheckHasObjPoolCreate(key)) return;
    // The map owns the pool through a unique_ptr and no method here erases one, so the bare
    // pointers kept by id stay valid.
    auto pool = std::make_unique<ObjPool>(std::move(originObj), &transform(), initNum);
    // The warm objects are known by id from the start: handing one out for the first time makes no entry.
    ObjPool* owner = pool.get();
    pool->ForEachFree([this, owner](eng::GameObject& obj) { instanceIdPollDict.emplace(obj.instanceId(), owner); });
    KeepRoomForFreeObjects(0, owner->Made());
    keyPoolDict.emplace(std::string(key), std::move(pool));
}

void ObjPoolMgr::TryCreateObjPoll(std::string_view key, const std::shared_ptr<eng::Template>& originObj,
                                  int initNum) {
    ObjPool::Maker maker;
    // The maker shares ownership, keeping the template alive as long as the pool. With a null
    // template the maker stays empty, and the pool exists but GetObj gives null.
    if (originObj)
        maker = [originObj](eng::Transform* parent) {
            return eng::TemplateInstantiator::Instantiate(*originObj, parent);
        };
    TryCreateObjPoll(key, std::move(maker), initNum);
}

bool ObjPoolMgr::CheckHasObjPoolCreate(std::string_view key) const {
    return keyPoolDict.find(key) != keyPoolDict.end();
}

ObjPool* ObjPoolMgr::Pool(std::string_view key) const {
    auto it = keyPoolDict.find(key);
    return it == keyPoolDict.end() ? nullptr : it->second.get();
}

eng::GameObject* ObjPoolMgr::GetObj(std::string_view key, eng::Transform* parent) {
    auto it = keyPoolDict.find(key);
    if (it == keyPoolDict.end()) return nullptr;
    // Comparing the count before and after shows whether Get had to make an object or reused one.
    const size_t madeBefore = it->second->Made();
    eng::GameObject* obj = it->second->Get(parent);
    KeepRoomForFreeObjects(madeBefore, it->second->Made());
    // A reused object keeps its entry: try_emplace makes no node for a key it has.
    if (obj) instanceIdPollDict.try_emplace(obj->instanceId(), it->second.get());
    return obj;
}

void ObjPoolMgr::KeepRoomForFreeObjects(size_t madeBefore, size_t madeAfter) {
    if (madeAfter == madeBefore) return;
    madeInPools += madeAfter - madeBefore;
    const size_t waiting = transform().childCount();
    // With 3 objects made and none waiting, room for 3 is requested; with 2 waiting, only for 1.
    if (madeInPools > waiting) transform().ReserveChildren(madeInPools - waiting);
}

bool ObjPoolMgr::Free(eng::GameObject* gameObj) {
    if (!gameObj) return false;
    auto it = instanceIdPollDict.find(gameObj->instanceId());
    if (it == instanceIdPollDict.end()) return false;
    return it->second->Free(gameObj);
}

eng::Transform* ObjPoolMgr::PoolParentOf(const eng::GameObject* gameObj) {
    ObjPoolMgr* pools = Instance();
    if (!gameObj || !pools || !pools->instanceIdPollDict.contains(gameObj->instanceId())) return nullptr;
    return &pools->transform();
}

void ObjPoolMgr::Release(eng::GameObject* gameObj) {
    if (!gameObj) return;
    ObjPoolMgr* pools = Instance();
    // Membership is tested instead of Free's result, since Free is also false for an object
    // already given back, and destroying that one would take it out of its pool's free stock.
    if (pools && pools->instanceIdPollDict.contains(gameObj->instanceId()))
        pools->Free(gameObj);
    else
        eng::Object::Destroy(gameObj);
}

}  // namespace game
