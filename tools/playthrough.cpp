// Plays the shipped game headless from a fresh save with a scripted player that only taps and drags what is on
// screen, and prints the timeline of the park it builds. The seed decides the run (its clock starts on a fixed
// date), so the same seed plays the same game again.
//   playthrough [--hours H] [--seed S] [--no-ads] [--csv FILE] [--verbose] [--data-dir D] [--assets DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/playthrough/PlaythroughRun.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: playthrough [--hours H] [--seed S] [--no-ads] [--csv FILE] [--verbose] [--data-dir D]\n                   [--assets DIR]\n");
    return 2;
}

bool Number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    playthrough::PlaythroughRun::Options options;
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    std::string csv, dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        double number = 0;
        if (arg == "--no-ads") {
            options.noAds = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (i + 1 >= argc) {
            return Usage();
        } else if (arg == "--hours" && Number(argv[i + 1], number) && number > 0 && number <= 1000) {
            options.hours = number;
            ++i;
        } else if (arg == "--seed" && Number(argv[i + 1], number) && number >= 0 && number <= 4294967295.0 &&
                   number == static_cast<double>(static_cast<uint32_t>(number))) {
            options.seed = static_cast<uint32_t>(number);
            ++i;
        } else if (arg == "--csv") {
            csv = argv[++i];
        } else if (arg == "--data-dir") {
            dataDir = argv[++i];
        } else if (arg == "--assets") {
            options.assetsDir = argv[++i];
        } else {
            return Usage();
        }
    }
    namespace fs = std::filesystem;
    if (dataDir.empty()) {
        char pattern[] = "/tmp/snowfield-playthrough-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) {
            std::fprintf(stderr, "playthrough: cannot make a data folder\n");
            return 1;
        }
        options.dataDir = made;
    } else {
        options.dataDir = dataDir;
        std::error_code error;
        if (fs::exists(options.dataDir) && !fs::is_empty(options.dataDir, error)) {
            std::fprintf(stderr, "playthrough: %s is not empty; the run starts from a fresh save\n", dataDir.c_str());
            return 2;
        }
    }
    int rc = 0;
    {
        playthrough::PlaythroughRun run(options);
        run.Boot();
        run.PlayUntil(options.hours * 3600);
        run.timeline().Print(stdout);
        run.PrintSummary(stdout);
        if (!csv.empty() && !run.timeline().WriteCsv(csv)) {
            std::fprintf(stderr, "playthrough: cannot write %s\n", csv.c_str());
            rc = 1;
        }
    }
    if (dataDir.empty()) fs::remove_all(options.dataDir);
    return rc;
}
