/*
 * Recycles the buffers of ended paths through one process-wide store, guarded by a mutex. Take and
 * Give handle the node list and the point list under the same lock, each through a template
 * helper.
 */
#include "game/guests/paths/PathDataPool.h"

#include <algorithm>
#include <mutex>

namespace game {
namespace {

struct Kept {
    std::mutex mutex;
    std::vector<std::vector<PathFindingNode*>> nodes;
    std::vector<std::vector<eng::Vector3>> points;
};

// Never destroyed: paths may end while static objects are torn down at exit.
Kept& Pool() {
    static Kept* kept = [] {
        auto* made = new Kept;
        made->nodes.reserve(PathDataPool::kKept);
        made->points.reserve(PathDataPool::kKept);
        return made;
    }();
    return *kept;
}

// Looks at the last kept list alone, so the cost is constant. A fresh list gets at least kRoom
// entries, so a request for 10 reserves 64 and the list can be kept later.
template <class T>
void TakeOne(size_t count, std::vector<std::vector<T>>& kept, std::vector<T>& list) {
    list.clear();
    if (list.capacity() >= count) return;
    if (!kept.empty() && kept.back().capacity() >= count) {
        list.swap(kept.back());
        kept.pop_back();
        return;
    }
    list.reserve(std::max(count, PathDataPool::kRoom));
}

// Moved-from or small lists fall below kRoom and are not stored. The swap leaves the caller's list
// without its buffer.
template <class T>
void GiveOne(std::vector<std::vector<T>>& kept, std::vector<T>& list) {
    list.clear();
    if (list.capacity() < PathDataPool::kRoom || kept.size() >= PathDataPool::kKept) return;
    kept.emplace_back().swap(list);
}

}  // namespace

void PathDataPool::Take(size_t count, std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points) {
    Kept& pool = Pool();
    std::lock_guard lock(pool.mutex);
    TakeOne(count, pool.nodes, nodes);
    TakeOne(count, pool.points, points);
}

void PathDataPool::Give(std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points) {
    Kept& pool = Pool();
    std::lock_guard lock(pool.mutex);
    GiveOne(pool.nodes, nodes);
    GiveOne(pool.points, points);
}

}  // namespace game
