#pragma once
#include <string>

namespace eng {

// What a skeleton's renderer shows, captured when its mesh is rebuilt: the skin and the pose of that moment.
struct SkeletonMesh {
    std::string skin;
    std::string animation;
    float time = 0;
    // Rebuilds since the component was created.
    int builds = 0;
};

}  // namespace eng
