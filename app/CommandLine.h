#pragma once
#include <optional>
#include <string>

namespace app {

// The snowfield command line.
class CommandLine {
public:
    bool headless = false;
    double seconds = 10;
    int width = 540;
    int height = 960;
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string backendUrl;
    std::string screenshotPath;
    bool verbose = false;
    bool devTools = false;
    bool parkOverview = false;
    bool help = false;

    // False with a message in `error` for anything it cannot read.
    bool Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace app
