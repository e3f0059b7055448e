/*
 * Replaces the reader of ConfigTextSource with one that answers from a map for as long as the
 * object lives.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/config/ConfigTextSource.h"

namespace testutil {

// Serves table texts from memory and records which tables were asked for, in order.
class ConfigTables {
public:
    ConfigTables() : ConfigTables(std::initializer_list<std::pair<const std::string, std::string>>{}) {}
    ConfigTables(std::initializer_list<std::pair<const std::string, std::string>> tables) : texts(tables) {
        // The reader points at this object, hence the deleted copies and the reset in the
        // destructor.
        game::ConfigTextSource::SetReader([this](const std::string& name) -> std::optional<std::string> {
            // Recorded before the lookup, so requests for absent tables are listed too.
            asked.push_back(name);
            auto it = this->texts.find(name);
            if (it == this->texts.end()) return std::nullopt;
            return it->second;
        });
    }
    ~ConfigTables() { game::ConfigTextSource::SetReader({}); }
    ConfigTables(const ConfigTables&) = delete;
    ConfigTables& operator=(const ConfigTables&) = delete;

    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
};

}  // namespace testutil
