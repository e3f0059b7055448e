#pragma once
#include <string>
#include <vector>

namespace game {

class PathFindingNode;

class PathFindingHelper {
public:
    // The bounded A* search from start to end: path becomes the nodes from start to end (its room kept), distance
    // their length. An end the search does not reach gives [end] and length 0, with an error line naming both ids.
    // tag and ignoreTags are not used.
    static void findPathByAStar(PathFindingNode& startNode, PathFindingNode& endNode, float& distance,
                                std::vector<PathFindingNode*>& path, const std::string& tag = {},
                                const std::vector<std::string>& ignoreTags = {});
    // Room in the open list for the longest search over these nodes: each step takes one node off and puts at most
    // its links on, so no search grows it in play.
    static void KeepRoom(const std::vector<PathFindingNode*>& nodes);
    // Whether the last search reached its end node.
    static bool LastSearchReachedEnd() { return lastReached_; }
    // Searches run so far in this process.
    static unsigned SearchCount() { return stamp_; }

private:
    static void Expand(PathFindingNode& current, PathFindingNode& endNode, unsigned stamp,
                       std::vector<PathFindingNode*>& openList);

    // The open list, kept from search to search for its room (searches run on the main thread, one at a time).
    static inline std::vector<PathFindingNode*> openList_;
    static inline unsigned stamp_ = 0;
    static inline bool lastReached_ = false;
};

}  // namespace game
