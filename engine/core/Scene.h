#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: owns its root objects (which own their children). Destroying it destroys them.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
