/*
 * Runs a headless engine for each test and records component callbacks as text, so a test can
 * compare their exact order. Probes write to one shared list as frames are run by hand, and tests
 * clear it between phases to look at one phase alone.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace enginetest {

// Every callback of a Probe lands here as "name.Callback".
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so the files that
    // include this share a single list.
    static std::vector<std::string> calls;
    return calls;
}

// Matches the end of an entry and keeps the order of the calls: "Start" finds "a.Start".
inline std::vector<std::string> CallsOf(const std::string& callback) {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.size() > callback.size() && c.compare(c.size() - callback.size(), callback.size(), callback) == 0)
            out.push_back(c);
    return out;
}

class Probe : public eng::Component {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* what) { Calls().push_back(gameObject().name() + "." + what); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 1;
        eng::Engine::Init(options);
        // The list outlives a single test, so entries from the previous one must go.
        Calls().clear();
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }
};

// A new object carrying a Probe.
inline eng::GameObject* Spawn(const std::string& name, eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->AddComponent<Probe>();
    return go;
}

}  // namespace enginetest
