#pragma once
// Shows a procedural mesh (MeshKind) with a list of materials and a tint colour.
//
// Materials are shared: sharedMaterial() is the asset every renderer naming it uses, and
// setMaterial()/setSharedMaterial() both put the given material in place without
// copying. material() is the exception: the first call gives this renderer its own copy
// of slot 0 (later calls return the same copy), so changing it changes no other renderer.
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace engine {

class MeshRenderer : public Component {
public:
    static void describe(Describe<MeshRenderer>& d);

    MeshKind mesh() const { return mesh_; }
    void setMesh(MeshKind m) { mesh_ = m; }
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    // Slot 0, or null when the renderer has no material.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
    // This renderer's own copy of slot 0 (made on the first call); null with no material.
    std::shared_ptr<Material> material();

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    void setMaterials(std::vector<std::shared_ptr<Material>> m) { setSharedMaterials(std::move(m)); }
    // Own copies of every slot, made where a slot is still shared.
    std::vector<std::shared_ptr<Material>> materials();
    // Slot i holds a copy made by material()/materials().
    bool hasInstance(size_t slot) const;

    // A rail ribbon follows these world points (set by whatever owns the rail's curve).
    const std::vector<Vector3>& ribbonPoints() const { return ribbonPoints_; }
    void setRibbonPoints(std::vector<Vector3> points) { ribbonPoints_ = std::move(points); }
    float ribbonWidth() const { return ribbonWidth_; }

private:
    std::shared_ptr<Material> instanceOf(size_t slot);

    MeshKind mesh_ = MeshKind::Box;
    Vector3 size_ = Vector3::one();
    Color color_ = Color::white();
    std::vector<std::shared_ptr<Material>> materials_;
    float ribbonWidth_ = 1.5f;
    std::vector<Vector3> ribbonPoints_;
    std::vector<std::shared_ptr<Material>> ownCopies_;  // copies this renderer made
};

}  // namespace engine
