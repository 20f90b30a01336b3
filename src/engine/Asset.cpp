/*
 * Files shared assets under kind and then name, and looks them up without creating entries.
 */
#include "engine/Asset.h"

namespace engine {

void AssetLibrary::add(std::string kind, std::shared_ptr<Asset> asset) {
    if (!asset) return;
    std::string name = asset->name();
    // A second asset of the same kind and name replaces the first.
    assets_[std::move(kind)][std::move(name)] = std::move(asset);
}

std::shared_ptr<Asset> AssetLibrary::find(std::string_view kind, std::string_view name) const {
    auto k = assets_.find(kind);
    if (k == assets_.end()) return nullptr;
    auto a = k->second.find(name);
    return a == k->second.end() ? nullptr : a->second;
}

}  // namespace engine
