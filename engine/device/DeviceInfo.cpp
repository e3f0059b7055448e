/*
 * Builds a device description from the operating system's name and the machine's model. Each half
 * prefers a descriptive system file and falls back to what uname reports when that file is
 * unreadable or has no usable value.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace eng {
namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // Blank text stops here, so both searches below have a match and the length cannot wrap.
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The PRETTY_NAME value of an os-release text, or empty.
std::string PrettyName(const std::string& osRelease) {
    std::istringstream lines(osRelease);
    const std::string key = "PRETTY_NAME=";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = Trim(line.substr(key.size()));
        // Only a matching pair of quotes is removed; the length check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string OsName(const utsname& uts) {
    std::string pretty = PrettyName(ReadFile("/etc/os-release"));
    return pretty.empty() ? std::string(uts.sysname) + " " + uts.release : pretty;
}

std::string MachineModel(const utsname& uts) {
    // An unreadable file and a blank one both come out empty, which selects the architecture name
    // from uname, such as "x86_64".
    std::string product = Trim(ReadFile("/sys/devices/virtual/dmi/id/product_name"));
    return product.empty() ? std::string(uts.machine) : product;
}

}  // namespace

std::string DeviceInfo::Name() {
    utsname uts{};
    if (uname(&uts) != 0) return "Unknown device";
    return OsName(uts) + "; " + MachineModel(uts);
}

}  // namespace eng
