/*
 * Supplies the component types and the engine setup that the template tests share. PathNode and
 * Marker expose their fields through Reflect, and the fixture registers both types and one method
 * by name, so that templates can create them and stored calls can reach Marker. Errors logged
 * during a test collect in errors_, and Frame advances the engine by fixed headless steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/RefField.h"
#include "engine/data/StoredCall.h"
#include "engine/data/TypeRegistry.h"

namespace templatetest {

// Shaped like the park's path nodes: links to other nodes, an id renumbered by tools.
class PathNode : public eng::Component {
public:
    std::vector<eng::Ref<PathNode>> links;
    int nodeId = 0;
    bool isZoneOutNode = false;
    bool awokeWithLinks = false;
    // True without links, otherwise true if the first link already points at an object; later
    // links are not looked at.
    void Awake() override { awokeWithLinks = links.empty() || links.front().Get() != nullptr; }
    // awokeWithLinks is left out, so its value always comes from Awake and not from a template.
    template <class V>
    void Reflect(V& v) {
        v("links", links);
        v("nodeId", nodeId);
        v("isZoneOutNode", isZoneOutNode);
    }
};

class Marker : public eng::Component {
public:
    std::string label;
    int count = 0;
    std::vector<eng::StoredCall> onTap;
    eng::Ref<eng::GameObject> other;
    void Bump() { ++count; }
    template <class V>
    void Reflect(V& v) {
        v("label", label);
        v("count", count);
        v("onTap", onTap);
        v("other", other);
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::AssetCatalog::SetRoot(SNOWFIELD_FIXTURES "/templates");
        // Registration has to precede instantiation, because a component type that isn't
        // registered fails the whole template.
        eng::RegisterEngineTypes();
        eng::TypeRegistry::Register<PathNode>("PathNode");
        eng::TypeRegistry::Register<Marker>("Marker");
        eng::MethodRegistry::Register<Marker>("Marker.Bump", &Marker::Bump);
        token_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel level) {
            if (level == eng::LogLevel::Error) errors_ += text + "\n";
        });
    }
    void TearDown() override {
        // The listener goes first: it captured this fixture, and messages logged during shutdown
        // should no longer reach errors_.
        eng::Log::RemoveListener(token_);
        eng::Engine::Shutdown();
    }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }
    int token_ = 0;
    std::string errors_;
};

}  // namespace templatetest
