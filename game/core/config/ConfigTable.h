#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/core/config/ConfigTextSource.h"

namespace game {

// What every table manager does with its resources: decode a whole table, find the first matching row.
class ConfigTable {
public:
    // The decoded table; nothing for a missing resource or a text that does not decode (logged by the JSON reader).
    template <class Record>
    static std::optional<std::vector<Record>> Decode(const std::string& name) {
        auto text = ConfigTextSource::GetCfgTextStrByFileName(name);
        if (!text) return std::nullopt;
        return eng::FromJson<std::vector<Record>>(*text);
    }

    // Replaces rows with the decoded table; a table that cannot be had leaves them empty.
    template <class Record>
    static void Load(const std::string& name, std::vector<Record>& rows) {
        rows = Decode<Record>(name).value_or(std::vector<Record>{});
    }

    // The first row in table order that matches, or null.
    template <class Record, class Pred>
    static const Record* FindFirst(const std::vector<Record>& rows, Pred pred) {
        for (const Record& row : rows)
            if (pred(row)) return &row;
        return nullptr;
    }
};

}  // namespace game
