#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/bridge/JavaStandIn.h"

namespace eng {

// Routes static Java calls to the stand-in registered under the class name. Main thread only.
// Starts with the publisher SDK stand-in registered; tests put their own fakes in its place.
class JavaBridge {
public:
    static JavaBridge& Instance();
    JavaBridge();

    void Register(const std::string& className, std::shared_ptr<JavaStandIn> standIn);
    void Unregister(const std::string& className);
    std::shared_ptr<JavaStandIn> Find(const std::string& className) const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& className) const {
        return std::dynamic_pointer_cast<T>(Find(className));
    }

    // Void result for an unknown class, with a warning.
    JavaValue CallStatic(const std::string& className, const JavaCall& call);

private:
    std::map<std::string, std::shared_ptr<JavaStandIn>> standIns_;
};

}  // namespace eng
