/*
 * Reads the arguments from left to right into public fields, whose defaults stand for whatever is
 * not given. Switches are matched first and stand alone; the other options take the next argument
 * as their value, and two strict helpers check the numeric ones. Parsing stops at the first bad
 * argument, with the fields before it already set, and a repeated option keeps its last value.
 */
#include "app/CommandLine.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {

// strtod stops at the first character it cannot use, so the text passes only when that is the
// terminator: "12" is a number, "12s" and "" are not. The output is written even on failure.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Both sizes are written only after every check has passed, so a failure leaves them as they were.
bool ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    // The upper bounds are tested before the casts, so a huge number does not reach them. A width
    // of 540.5 fails because its cast gives 540.
    if (w < 1 || h < 1 || w > 16384 || h > 16384 || w != static_cast<int>(w) || h != static_cast<int>(h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: snowfield [--headless --seconds N] [--size WxH] [--seed S] [--data-dir D] [--assets DIR]\n"
           "                 [--backend URL] [--screenshot FILE] [--verbose] [--park-overview] [--dev-tools]\n"
           "  --verbose        print every log line (the game otherwise shows only start-up steps and errors)\n"
           "  --park-overview  the whole park, its path nodes tinted by zone and their links drawn\n"
           "  --dev-tools      the developer's cheat window and test buttons (not in release builds)\n";
}

bool CommandLine::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--park-overview") {
            parkOverview = true;
            continue;
        }
        if (arg == "--headless") {
            headless = true;
            continue;
        }
        if (arg == "--verbose") {
            verbose = true;
            continue;
        }
        if (arg == "--dev-tools") {
            devTools = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        // From here on an argument needs a value after it. In last place "--foo" is therefore
        // reported as lacking one, while "foo" is called unknown.
        if (i + 1 >= argc) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
            return false;
        }
        const std::string value = argv[++i];
        double number = 0;
        if (arg == "--seconds") {
            if (!ParseNumber(value, number) || number <= 0 || number > 1e7) {
                error = "--seconds needs a positive number, not '" + value + "'";
                return false;
            }
            seconds = number;
        } else if (arg == "--size") {
            if (!ParseSize(value, width, height)) {
                error = "--size needs WIDTHxHEIGHT, not '" + value + "'";
                return false;
            }
        } else if (arg == "--seed") {
            // A double holds each 32-bit whole number exactly, so no seed is changed on the way.
            if (!ParseNumber(value, number) || number < 0 || number > UINT32_MAX || number != static_cast<uint32_t>(number)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
                return false;
            }
            seed = static_cast<uint32_t>(number);
        } else if (arg == "--data-dir") {
            dataDir = value;
        } else if (arg == "--assets") {
            assetsDir = value;
        } else if (arg == "--backend") {
            backendUrl = value;
        } else if (arg == "--screenshot") {
            screenshotPath = value;
        } else {
            error = "unknown argument " + arg;
            return false;
        }
    }
    return true;
}

}  // namespace app
