#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/ProjectPointCloudManager.h>
#include <Ykr/Ri/BrepModel.h>
#include <Ykr/Vector2d.h>
#include <Ykr/Vector3d.h>

namespace Ykr {

/// The projection of a point on B-rep geometry. After ProjectPointCloud() it shows the result of the first point,
/// and keeps those of all; a failure, or a call that gives no results, leaves it unchanged.
class YKR_API ProjectedPointCloud final {
    YKR_VALUE(ProjectedPointCloud)

public:
    YkrBool GetSuccess() const;
    void SetSuccess(signed char success);

    double GetDist() const;
    void SetDist(double dist);

    const Vector3d& GetPt() const;
    Vector3d& GetPt();
    void SetPt(const Vector3d& point);

    int GetBRepIndice() const;
    void SetBRepIndice(int index);

    int GetFaceIndice() const;
    void SetFaceIndice(int index);

    int GetEdgeIndice() const;
    void SetEdgeIndice(int index);

    const Vector2d& GetUV() const;
    Vector2d& GetUV();
    void SetUV(const Vector2d& uv);

    double GetEdgeParameter() const;
    void SetEdgeParameter(double edgeParameter);

    YkrBool GetIsInFace() const;
    void SetIsInFace(signed char isInFace);

    /// Projects through an accelerator. `flag`, `number` and `value` go to the SDK as they are.
    YkrStatus ProjectPointCloud(const ProjectPointCloudManager& manager, const Vector3dArray& points, signed char flag,
                                unsigned int number, double value);

    /// Projects directly on the models.
    YkrStatus ProjectPointCloud(const Ri::BrepModelArray& models, const Vector3dArray& points, signed char flag,
                                unsigned int number);

    /// The number of points in the last projection that gave results.
    unsigned int GetResultCount() const;

    /// A copy of the result of one point. @throws std::out_of_range
    ProjectedPointCloud GetResult(unsigned int index) const;
};

} // namespace Ykr
