#include <cstdio>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    eng::Log::Info("snowfield");
    std::printf("snowfield: not yet playable\n");
    return 0;
}
