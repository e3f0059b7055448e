#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

namespace eng {

// Loads by address or label. Completions never run inside the call: they go through the engine's completion queue
// and arrive at the start of the next frame, first in first out, with null (and a log line) when the address
// cannot be loaded.
class Assets {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& address)>;
    using Done = std::function<void(std::shared_ptr<Asset>)>;
    using DoneList = std::function<void(std::vector<std::shared_ptr<Asset>>)>;

    // The loader for files with this extension (".png", ".prefab", ".mp3", ...); replaces an earlier one.
    static void RegisterKind(const std::string& extension, Loader loader);
    // The loader for every file under this folder ("Skeleton/"), whatever its extension: for kinds that share an
    // extension with others (skeleton data and clips are ".json" like texts). Folders win over extensions; the
    // longest matching folder wins.
    static void RegisterFolderKind(const std::string& folder, Loader loader);

    static void Load(const std::string& address, Done done);
    // Every loadable file under the label's folders, in address order; an unknown label gives an empty list.
    static void LoadByLabel(const std::string& label, DoneList done);

    template <class T>
    static void Load(const std::string& address, std::function<void(std::shared_ptr<T>)> done) {
        Load(address, [address, done = std::move(done)](std::shared_ptr<Asset> asset) {
            auto typed = std::dynamic_pointer_cast<T>(asset);
            if (asset && !typed) Log::Error("Asset has another type than asked for: " + address);
            if (done) done(typed);
        });
    }

    // Loads now, within the call; for the delivery step and for tools. Cached after the first success.
    static std::shared_ptr<Asset> LoadNow(const std::string& address);
};

}  // namespace eng
