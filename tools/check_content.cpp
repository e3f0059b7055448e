// check_content <assets dir>: checks the shipped configuration tables and their texts, that every sprite and
// sound address the templates, tables and code ask for is served by a file, and that every effect template holds
// what its effect plays; exit code 1 on any fault.
#include <iostream>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetReferenceChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameArtRequests.h"
#include "game/core/config/ConfigContentChecker.h"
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
    eng::AssetCatalog::SetRoot(argv[1]);
    auto requests = eng::AssetReferenceChecker::TemplateRequests();
    auto asked = game::GameArtRequests::Collect();
    requests.insert(requests.end(), asked.begin(), asked.end());
    for (auto& fault : eng::AssetReferenceChecker::Faults(requests)) faults.push_back(std::move(fault));
    for (auto& fault : CheckEffectTemplates(argv[1])) faults.push_back(std::move(fault));
    for (const auto& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "content ok (" + std::to_string(requests.size()) + " asset addresses served)\n"
                                 : std::to_string(faults.size()) + " faults\n");
    return faults.empty() ? 0 : 1;
}
