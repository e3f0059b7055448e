// check_content <assets dir>: checks the shipped configuration tables and their texts, the texts the templates
// show, the treasure hunt's limits and templates, the effect templates, and that every sprite and sound address
// the templates, tables and code ask for is served by a file; exit code 1 on any fault.
#include <iostream>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetReferenceChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameArtRequests.h"
#include "game/core/config/ConfigContentChecker.h"
#include "game/core/localisation/TemplateTextChecker.h"
#include "game/effects/EffectContentChecker.h"
#include "game/features/orders/collections/CollectionsContentChecker.h"
#include "game/startup/GameTypes.h"
#include "game/treasurehunt/TreasureHuntContentChecker.h"

namespace {

std::vector<std::string> CheckEffectTemplates() {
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

template <class T>
void Append(std::vector<T>& to, std::vector<T> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_content <assets dir>\n";
        return 2;
    }
    auto faults = game::ConfigContentChecker::Check(argv[1]);
    Append(faults, game::TemplateTextChecker::Check(argv[1]));
    Append(faults, game::TreasureHuntContentChecker::Check(argv[1]));
    Append(faults, game::CollectionsContentChecker::Check(argv[1]));
    eng::AssetCatalog::SetRoot(argv[1]);
    Append(faults, CheckEffectTemplates());
    auto requests = eng::AssetReferenceChecker::TemplateRequests();
    Append(requests, game::GameArtRequests::Collect());
    Append(faults, eng::AssetReferenceChecker::Faults(requests));
    for (const auto& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "content ok (" + std::to_string(requests.size()) + " asset addresses served)\n"
                                 : std::to_string(faults.size()) + " faults\n");
    return faults.empty() ? 0 : 1;
}
