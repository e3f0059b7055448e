#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/data/Template.h"
#include "game/core/assets/ObjPool.h"

namespace game {

// One pool per asset key (a guest skin, an effect key). Objects go back to their pool by the object alone.
// Free objects of every pool wait under this component's object.
class ObjPoolMgr : public eng::Component {
public:
    static ObjPoolMgr* Instance();

    void Awake() override;

    // Does nothing when key already has a pool (the given template is then ignored).
    void TryCreateObjPoll(std::string_view key, ObjPool::Maker originObj, int initNum);
    void TryCreateObjPoll(std::string_view key, const std::shared_ptr<eng::Template>& originObj, int initNum);
    bool CheckHasObjPoolCreate(std::string_view key) const;
    // Null when key has no pool.
    ObjPool* Pool(std::string_view key) const;
    // Null when key has no pool.
    eng::GameObject* GetObj(std::string_view key, eng::Transform* parent);
    // Objects no pool handed out are ignored silently (false); one already freed gives a warning (false).
    bool Free(eng::GameObject* gameObj);
    // Back to its pool when a pool handed it out (a second release only warns); destroyed otherwise, also when
    // there is no pool manager.
    static void Release(eng::GameObject* gameObj);
    // Where the free objects wait, when a pool handed gameObj out; null otherwise.
    static eng::Transform* PoolParentOf(const eng::GameObject* gameObj);

private:
    // Room under this object for every object the pools made, so giving one back never grows its child list.
    void KeepRoomForFreeObjects(size_t madeBefore, size_t madeAfter);

    // Looked up by any string type without making a key.
    std::map<std::string, std::unique_ptr<ObjPool>, std::less<>> keyPoolDict;
    std::unordered_map<int, ObjPool*> instanceIdPollDict;
    size_t madeInPools = 0;
};

}  // namespace game
