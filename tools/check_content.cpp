// check_content <assets dir>: checks the shipped configuration tables and their texts, the texts the templates
// show, and the effect templates;
// exit code 1 on any fault.
#include <iostream>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/ConfigContentChecker.h"
#include "game/core/localisation/TemplateTextChecker.h"
#include "game/effects/EffectContentChecker.h"
#include "game/startup/GameTypes.h"

namespace {

std::vector<std::string> CheckEffectTemplates(const char* assetsDir) {
    eng::AssetCatalog::SetRoot(assetsDir);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::Log::SetOutputEnabled(false);
    auto faults = game::EffectContentChecker::Check();
    eng::Engine::Shutdown();
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_content <assets dir>\n";
        return 2;
    }
    auto faults = game::ConfigContentChecker::Check(argv[1]);
    auto textFaults = game::TemplateTextChecker::Check(argv[1]);
    faults.insert(faults.end(), textFaults.begin(), textFaults.end());
    auto effectFaults = CheckEffectTemplates(argv[1]);
    faults.insert(faults.end(), effectFaults.begin(), effectFaults.end());
    for (const auto& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "content ok\n" : std::to_string(faults.size()) + " faults\n");
    return faults.empty() ? 0 : 1;
}
