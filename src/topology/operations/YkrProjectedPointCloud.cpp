/*
 * Implements the projection of points onto B-rep models and access to the results. Both
 * ProjectPointCloud overloads go through ReceiveProjections, which stores the array of all results
 * in the object and copies the first one into Record. The plain accessors work on Record alone;
 * GetResultCount and GetResult reach the whole array.
 */
#include <Ykr/ProjectedPointCloud.h>

#include "topology/OperationBindings.h"

namespace Ykr {
namespace {

/// Lets `operation` set a null pointer to one record for each point, which the target adopts whatever the status.
/// Records that come without points are freed.
template <class Operation>
YkrStatus ReceiveProjections(ProjectedPointCloud& target, std::uint32_t pointCount, Operation operation) {
    // Stays null if the operation delivers nothing, which the test below relies on.
    YkrProjectedPointCloudData* results = nullptr;
    const YkrStatus status = operation(&results);
    // Without records or points there is no first element to read. The target is left untouched
    // here, so it keeps the results of an earlier projection.
    if (!results || pointCount == 0) {
        Free(results);
        return status;
    }
    // For 3 points, Record becomes a copy of results[0], ResultCount is 3 and Results is the array
    // itself, so the accessors and GetResult(0) start out with the same values.
    Detail::Projections received{results[0], pointCount, results};
    // The target takes over the array along with the struct, which is why it is not freed here.
    AdoptData(target, received);
    return status;
}

} // namespace

YKR_DEFINE_VALUE(ProjectedPointCloud)

YkrBool ProjectedPointCloud::GetSuccess() const { return d->Record.Success; }
// Changes Record and not the array: GetResult(0) still returns the value that the projection
// delivered.
void ProjectedPointCloud::SetSuccess(signed char success) { d->Record.Success = ToFlag(success); }

double ProjectedPointCloud::GetDist() const { return d->Record.Dist; }
void ProjectedPointCloud::SetDist(double dist) { d->Record.Dist = dist; }

const Vector3d& ProjectedPointCloud::GetPt() const { return CachedRecord<Vector3d>(d, d->Record.Pt); }
Vector3d& ProjectedPointCloud::GetPt() { return CachedRecord<Vector3d>(d, d->Record.Pt); }
void ProjectedPointCloud::SetPt(const Vector3d& point) { StoreRecord(d, d->Record.Pt, point); }

int ProjectedPointCloud::GetBRepIndice() const { return d->Record.BRepIndice; }
void ProjectedPointCloud::SetBRepIndice(int index) { d->Record.BRepIndice = index; }

int ProjectedPointCloud::GetFaceIndice() const { return d->Record.FaceIndice; }
void ProjectedPointCloud::SetFaceIndice(int index) { d->Record.FaceIndice = index; }

int ProjectedPointCloud::GetEdgeIndice() const { return d->Record.EdgeIndice; }
void ProjectedPointCloud::SetEdgeIndice(int index) { d->Record.EdgeIndice = index; }

const Vector2d& ProjectedPointCloud::GetUV() const { return CachedRecord<Vector2d>(d, d->Record.UV); }
Vector2d& ProjectedPointCloud::GetUV() { return CachedRecord<Vector2d>(d, d->Record.UV); }
void ProjectedPointCloud::SetUV(const Vector2d& uv) { StoreRecord(d, d->Record.UV, uv); }

double ProjectedPointCloud::GetEdgeParameter() const { return d->Record.EdgeParameter; }
void ProjectedPointCloud::SetEdgeParameter(double edgeParameter) { d->Record.EdgeParameter = edgeParameter; }

YkrBool ProjectedPointCloud::GetIsInFace() const { return d->Record.IsInFace; }
void ProjectedPointCloud::SetIsInFace(signed char isInFace) { d->Record.IsInFace = ToFlag(isInFace); }

// Projects with the models held by the manager's entity. Check the status before using the
// results, as records are adopted after a failed call too.
YkrStatus ProjectedPointCloud::ProjectPointCloud(const ProjectPointCloudManager& manager, const Vector3dArray& points,
                                                 signed char flag, unsigned int number, double value) {
    // The same size goes to the helper and to the library, because it later bounds the reads from
    // the array.
    return ReceiveProjections(*this, points.size(), [&](YkrProjectedPointCloudData** results) {
        return Call(YkrProjectPointCloud2, manager.GetId(), points.size(), ElementsOf(points), flag, number, results,
                    value);
    });
}

// Takes the models directly instead of a manager, and has no `value` argument; the results are
// stored in the same way.
YkrStatus ProjectedPointCloud::ProjectPointCloud(const Ri::BrepModelArray& models, const Vector3dArray& points,
                                                 signed char flag, unsigned int number) {
    return ReceiveProjections(*this, points.size(), [&](YkrProjectedPointCloudData** results) {
        return Call(YkrProjectPointCloud, models.size(), ElementsOf(models), points.size(), ElementsOf(points), flag,
                    number, results);
    });
}

unsigned int ProjectedPointCloud::GetResultCount() const { return d->ResultCount; }

// Returns a new object in which only Record is filled. Its own result count remains 0, so
// GetResult is meant for the object that ran the projection.
ProjectedPointCloud ProjectedPointCloud::GetResult(unsigned int index) const {
    ProjectedPointCloud result;
    // CheckedIndex sees the index before the array is read; with 3 results the valid ones are 0 to
    // 2. The record is copied, so setters called on the returned object do not change this one.
    result.d->Record = d->Results[CheckedIndex(index, d->ResultCount)];
    return result;
}

} // namespace Ykr
