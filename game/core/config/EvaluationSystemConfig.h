#pragma once
#include <string>
#include <vector>

namespace game {

// One park rating level: its conditions and rewards as "kind,number" texts ("-1" for none).
class EvaluationSystemConfig {
public:
    int level = 0;
    std::string name;
    std::vector<std::string> condition;
    std::vector<std::string> reward;
    std::string img;

    template <class V>
    void Reflect(V& v) {
        v("level", level);
        v("name", name);
        v("condition", condition);
        v("reward", reward);
        v("img", img);
    }
};

}  // namespace game
