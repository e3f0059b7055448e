#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/data/ObjectPrototype.h"

namespace eng {

// A template (".prefab": one root object) or a scene file (".scene": {"name":..., "objects":[...]}), parsed once
// into prototypes. A "prefab" entry nests another template, overriding its root's name, id, tag, active,
// transform and component fields ({"type":"X", field: value} changes the first X of the nested root).
class Template : public Asset {
public:
    // Null plus an error line naming the address and the place on failure. Nested templates load through Assets.
    static std::shared_ptr<Template> Parse(std::string_view text, const std::string& address);
    // Loads through the asset catalogue (".prefab" and ".scene" files).
    static std::shared_ptr<Asset> LoadAsset(const std::string& address);

    bool isScene = false;
    std::vector<ObjectPrototype> roots;
};

}  // namespace eng
