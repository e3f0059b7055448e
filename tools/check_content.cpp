// check_content <assets dir>: checks the shipped configuration tables and their texts, the treasure hunt's limits
// and templates, and that every sprite and sound address the templates, tables and code ask for is served by a
// file; exit code 1 on any fault.
#include <iostream>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetReferenceChecker.h"
#include "game/core/assets/GameArtRequests.h"
#include "game/core/config/ConfigContentChecker.h"
#include "game/treasurehunt/TreasureHuntContentChecker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_content <assets dir>\n";
        return 2;
    }
    auto faults = game::ConfigContentChecker::Check(argv[1]);
    for (auto& fault : game::TreasureHuntContentChecker::Check(argv[1])) faults.push_back(std::move(fault));
    eng::AssetCatalog::SetRoot(argv[1]);
    auto requests = eng::AssetReferenceChecker::TemplateRequests();
    auto asked = game::GameArtRequests::Collect();
    requests.insert(requests.end(), asked.begin(), asked.end());
    for (auto& fault : eng::AssetReferenceChecker::Faults(requests)) faults.push_back(std::move(fault));
    for (const auto& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "content ok (" + std::to_string(requests.size()) + " asset addresses served)\n"
                                 : std::to_string(faults.size()) + " faults\n");
    return faults.empty() ? 0 : 1;
}
