#pragma once
#include <string>

namespace eng {

// What a desktop can honestly say about the device it runs on: the operating system with its version and the
// machine model. Never the host name, which identifies a person's machine rather than a kind of device.
class DeviceInfo {
public:
    // "<OS name and version>; <machine model>", for example "Debian GNU/Linux 12 (bookworm); ThinkPad X1".
    static std::string Name();
};

}  // namespace eng
