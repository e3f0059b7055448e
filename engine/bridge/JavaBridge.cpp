#include "engine/bridge/JavaBridge.h"

#include "engine/bridge/VemraSdkStandIn.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace eng {

JavaBridge& JavaBridge::Instance() {
    return SingletonInstance<JavaBridge>();
}

JavaBridge::JavaBridge() {
    Register(VemraSdkStandIn::kClassName, std::make_shared<VemraSdkStandIn>());
}

void JavaBridge::Register(const std::string& className, std::shared_ptr<JavaStandIn> standIn) {
    standIns_[className] = std::move(standIn);
}

void JavaBridge::Unregister(const std::string& className) {
    standIns_.erase(className);
}

std::shared_ptr<JavaStandIn> JavaBridge::Find(const std::string& className) const {
    auto it = standIns_.find(className);
    return it == standIns_.end() ? nullptr : it->second;
}

JavaValue JavaBridge::CallStatic(const std::string& className, const JavaCall& call) {
    std::shared_ptr<JavaStandIn> standIn = Find(className);
    if (!standIn) {
        Log::Warning("java bridge: no class " + className + " for " + call.ToText());
        return {};
    }
    return standIn->CallStatic(call);
}

}  // namespace eng
