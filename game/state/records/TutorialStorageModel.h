#pragma once
#include <string>
#include <vector>

namespace game {

// Keys of passed tutorials in the order they were passed ("svr/tutorial_data.json").
class TutorialStorageModel {
public:
    std::vector<std::string> passedTutorialKeyList;

    template <class V>
    void Reflect(V& v) {
        v("passedTutorialKeyList", passedTutorialKeyList);
    }
};

}  // namespace game
