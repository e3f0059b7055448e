// Every configuration table, whatever its text: an input is "<table name>\n<table text>" and the table managers
// load that table (the other tables are absent) as the start-up loads them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/NamedInput.h"

namespace {

std::optional<fuzz::NamedInput>& Current() {
    static std::optional<fuzz::NamedInput> current;
    return current;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzGame::Init();
    game::ConfigTextSource::SetReader([](const std::string& name) -> std::optional<std::string> {
        if (Current() && Current()->name == name) return Current()->text;
        return std::nullopt;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Current() = fuzz::NamedInput::Split(data, size);
    if (!Current()) return -1;
    game::MainConfigMgr::Init();
    return 0;
}
