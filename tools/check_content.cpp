// check_content <assets dir>: checks the shipped configuration tables, their texts and the treasure hunt's limits
// and templates; exit code 1 on any fault.
#include <iostream>

#include "game/core/config/ConfigContentChecker.h"
#include "game/treasurehunt/TreasureHuntContentChecker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_content <assets dir>\n";
        return 2;
    }
    auto faults = game::ConfigContentChecker::Check(argv[1]);
    for (auto& fault : game::TreasureHuntContentChecker::Check(argv[1])) faults.push_back(std::move(fault));
    for (const auto& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "content ok\n" : std::to_string(faults.size()) + " faults\n");
    return faults.empty() ? 0 : 1;
}
