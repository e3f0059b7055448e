#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The compound texts of the tables: comma-joined parts, read with a point as decimal separator whatever the
// locale and without trimming blanks.
class ConfigText {
public:
    static std::vector<std::string> Split(std::string_view text, char separator = ',');

    // Whole decimal numbers: an optional minus and digits, nothing else.
    static std::optional<int> ParseInt(std::string_view text);
    // Real numbers with a point and an optional exponent.
    static std::optional<double> ParseDouble(std::string_view text);

    // The shortest text that reads back as the value: 3 for 3.0, 1.5 for 1.5.
    static std::string ShortestText(double value);
    static std::string ShortestText(float value);

    // The value of the first condition of kind conditionId among conditions that split into exactly two parts;
    // nothing when there is none.
    static std::optional<std::string> GetConditionValueStr(const std::vector<std::string>& conditions,
                                                           int conditionId);
};

}  // namespace game
