#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

void MeshRenderer::describe(Describe<MeshRenderer>& d) {
    d.field("mesh", &MeshRenderer::mesh_);            // "box", "cylinder", "capsule", "plane", "sphere", "railRibbon" or "none"
    d.field("size", &MeshRenderer::size_);            // metres along local x, y, z before the transform's scale
    d.field("color", &MeshRenderer::color_);          // tint over the materials' "_Color"
    d.field("materials", &MeshRenderer::materials_);  // "material" asset names, slot 0 first
    d.field("ribbonWidth", &MeshRenderer::ribbonWidth_);  // metres across a rail ribbon
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_[0] = std::move(m);
}

bool MeshRenderer::hasInstance(size_t slot) const {
    if (slot >= materials_.size() || !materials_[slot]) return false;
    return std::find(ownCopies_.begin(), ownCopies_.end(), materials_[slot]) != ownCopies_.end();
}

std::shared_ptr<Material> MeshRenderer::instanceOf(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    if (hasInstance(slot)) return materials_[slot];
    auto copy = materials_[slot]->instanceCopy();
    // Forget copies no slot holds any more, so swapping materials does not pile them up.
    std::erase_if(ownCopies_, [this](const std::shared_ptr<Material>& c) {
        return std::find(materials_.begin(), materials_.end(), c) == materials_.end();
    });
    ownCopies_.push_back(copy);
    materials_[slot] = copy;
    return copy;
}

std::shared_ptr<Material> MeshRenderer::material() { return instanceOf(0); }

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    for (size_t i = 0; i < materials_.size(); ++i) out.push_back(instanceOf(i));
    return out;
}

}  // namespace engine
