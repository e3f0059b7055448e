/*
 * Loads assets by address through a table of loaders and keeps each success in a cache, so later
 * requests share the same object. FindKind picks the loader, by folder first and then by
 * extension, and LoadNow runs it and fills in the address and name. Load and LoadByLabel post that
 * same work to the completion queue and hand the result to a callback.
 */
#include "engine/assets/Assets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CompletionQueue.h"
#include "engine/core/Registry.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

std::shared_ptr<Asset> LoadTextAsset(const std::string& address) {
    auto text = AssetCatalog::ReadText(address);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*text);
    return asset;
}

// The built-in loaders are the members' initial values, so a fresh AssetsState has them without a
// separate setup step.
struct AssetsState {
    std::map<std::string, Assets::Loader> kinds{
        {".json", LoadTextAsset},
        {".txt", LoadTextAsset},
        {".png", [](const std::string& address) -> std::shared_ptr<Asset> { return Sprite::Load(address); }},
        {".svg", [](const std::string& address) -> std::shared_ptr<Asset> { return Sprite::Load(address); }},
        {".prefab", Template::LoadAsset},
        {".scene", Template::LoadAsset},
        {".mp3", AudioClip::Load},
        {".ogg", AudioClip::Load},
        {".wav", AudioClip::Load},
    };
    std::map<std::string, Assets::Loader> folders{
        {"Skeleton/", SkeletonData::Load},
        {"Clip/", AnimationClip::Load},
    };
    std::map<std::string, std::shared_ptr<Asset>> cache;
};

AssetsState& State() {
    static AssetsState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The reset drops added loaders and cached assets and restores the built-in ones; assets
        // still held elsewhere stay alive through their shared pointers.
        Registry::Add([] { State() = AssetsState{}; });
    }
    return state;
}

// A folder match beats the extension: "Clip/walk.json" goes to AnimationClip::Load, not to the
// text loader. Among matching folders the longest wins, so "Clip/UI/" would override "Clip/". Null
// when neither matches.
const Assets::Loader* FindKind(const std::string& address) {
    const Assets::Loader* byFolder = nullptr;
    size_t longest = 0;
    for (const auto& [folder, loader] : State().folders)
        if (folder.size() > longest && address.compare(0, folder.size(), folder) == 0) {
            byFolder = &loader;
            longest = folder.size();
        }
    if (byFolder) return byFolder;
    auto& kinds = State().kinds;
    auto it = kinds.find(AssetCatalog::ExtensionOf(address));
    return it == kinds.end() ? nullptr : &it->second;
}

}  // namespace

// The extension includes its dot and replaces an earlier loader for it. Assets already cached are
// not loaded again.
void Assets::RegisterKind(const std::string& extension, Loader loader) { State().kinds[extension] = std::move(loader); }

void Assets::RegisterFolderKind(const std::string& folder, Loader loader) {
    State().folders[folder] = std::move(loader);
}

std::shared_ptr<Asset> Assets::LoadNow(const std::string& address) {
    auto& cache = State().cache;
    if (auto it = cache.find(address); it != cache.end()) return it->second;
    const Loader* kind = FindKind(address);
    if (!kind) {
        Log::Error("No loader for asset: " + address);
        return nullptr;
    }
    // A failure is logged but not cached, so the next request tries the loader again.
    auto asset = (*kind)(address);
    if (!asset) {
        Log::Error("Asset not found or unreadable: " + address);
        return nullptr;
    }
    // Set here for each kind, so loaders need not fill them in.
    asset->address = address;
    asset->name = AssetCatalog::NameOf(address);
    cache[address] = asset;
    return asset;
}

void Assets::Load(const std::string& address, Done done) {
    // Even a cached asset goes through the queue. The address and callback are captured by value
    // because the work may outlive this call.
    CompletionQueue::Post([address, done = std::move(done)] {
        // A failed load still calls back, with null.
        auto asset = LoadNow(address);
        if (done) done(asset);
    });
}

void Assets::LoadByLabel(const std::string& label, DoneList done) {
    CompletionQueue::Post([label, done = std::move(done)] {
        std::vector<std::shared_ptr<Asset>> assets;
        // Files without a loader are skipped before LoadNow would log an error for them. Failed
        // loads are left out, so the list can be shorter than the label's files, or empty, but
        // stays in address order.
        for (const auto& address : AssetCatalog::AddressesWithLabel(label))
            if (FindKind(address))
                if (auto asset = LoadNow(address)) assets.push_back(std::move(asset));
        if (done) done(std::move(assets));
    });
}

}  // namespace eng
