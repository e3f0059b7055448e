#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// An input that names the file it stands for on its first line: "item_data\n{...}". Keeps the corpus readable
// and stable when files are added.
struct NamedInput {
    std::string name;
    std::string text;

    // Nothing when there is no first line.
    static std::optional<NamedInput> Split(const uint8_t* data, size_t size) {
        std::string_view all(reinterpret_cast<const char*>(data), size);
        size_t end = all.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        return NamedInput{std::string(all.substr(0, end)), std::string(all.substr(end + 1))};
    }
};

}  // namespace fuzz
