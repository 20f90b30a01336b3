/*
 * Registers the material asset and the component types of this folder with the registry it is
 * given, so that scene data can name them.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/BlendListCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/DollyCart.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void registerRender(ComponentRegistry& registry) {
    // Takes no name argument, since Material carries its kind in kAssetKind.
    registry.addAsset<Material>();
    // The string is separate from the C++ class name: renaming the class leaves scene data valid,
    // while changing the string does not.
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<Camera>("Camera");
    registry.add<VirtualCamera>("VirtualCamera");
    registry.add<BlendListCamera>("BlendListCamera");
    registry.add<DollyCart>("DollyCart");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SceneRenderSettings>("SceneRenderSettings");
}

}  // namespace engine
