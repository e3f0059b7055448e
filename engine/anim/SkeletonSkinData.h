#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Sprite;

// A skin: the colours and hat of the skeleton stand-in's figure (colours are r, g, b[, a] from 0 to 1). `color` is
// the main colour (a person's jacket, a bird's feathers, a flag's cloth); the rest only dress a person figure and
// fall back to defaults when absent.
struct SkeletonSkinData {
    std::string name;
    std::vector<float> color;
    std::vector<float> trousers;
    std::vector<float> skinTone;
    std::vector<float> hair;
    // none, beanie, bobble, cap, headband, earmuffs, helmet, ears
    std::string hat;
    std::vector<float> hatColor;
    // Height of the figure against the skeleton's own (children are smaller), and of the head against the body.
    float size = 1;
    float headScale = 1;
    // A sprite figure's picture in this skin (an image address); the skeleton's own picture when empty.
    std::string sprite;
    // Filled when the skeleton is loaded; not read from the file.
    std::shared_ptr<const Sprite> image;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("color", color);
        v("trousers", trousers);
        v("skinTone", skinTone);
        v("hair", hair);
        v("hat", hat);
        v("hatColor", hatColor);
        v("size", size);
        v("headScale", headScale);
        v("sprite", sprite);
    }
};

}  // namespace eng
