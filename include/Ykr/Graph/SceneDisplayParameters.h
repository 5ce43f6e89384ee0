#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/Camera.h>
#include <Ykr/Graph/Light.h>
#include <Ykr/Surf/Plane.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Graph {

/// The set-up of a scene: its camera, lights, clipping planes and default styles. Styles are indexes into the global
/// style table. Commit() creates the entity, once; the camera, the lights and the planes are held by handle, so commit
/// them first.
class YKR_API SceneDisplayParameters final : public AbstractEntity {
    YKR_ENTITY(SceneDisplayParameters)

public:
    signed char GetIsActive() const;
    void SetIsActive(signed char active);

    /// Committing or assigning the camera that the getter returns does not change the scene; SetCamera() does.
    const Camera& GetCamera() const;
    Camera& GetCamera();
    void SetCamera(const Camera& camera);

    const LightArray& GetLights() const;
    LightArray& GetLights();
    void SetLights(const LightArray& lights);

    const Surf::PlaneArray& GetClippingPlanes() const;
    Surf::PlaneArray& GetClippingPlanes();
    void SetClippingPlanes(const Surf::PlaneArray& planes);

    signed char GetHasRotationCenter() const;
    void SetHasRotationCenter(signed char hasCenter);

    const Vector3d& GetRotationCenter() const;
    Vector3d& GetRotationCenter();
    void SetRotationCenter(const Vector3d& center);

    unsigned int GetBackgroundStyleIndex() const;
    void SetBackgroundStyleIndex(unsigned int index);

    unsigned int GetDefaultStyleIndex() const;
    void SetDefaultStyleIndex(unsigned int index);

    /// Despite its name, the array itself: the default style of each type in GetTypesOfDefaultStyleIndexes(). Resizing
    /// either array resizes both.
    const UnsignedLongArray& GetDefaultPerTypeIndexSize() const;
    UnsignedLongArray& GetDefaultPerTypeIndexSize();

    const EntityTypeArray& GetTypesOfDefaultStyleIndexes() const;
    EntityTypeArray& GetTypesOfDefaultStyleIndexes();
};

} // namespace Ykr::Graph
