/*
 * Implements the outcome of comparing two models: old and new faces, an array of match flags for
 * each side, and a result as a set and as a model file. Array fields go through CachedArray and
 * StoreArray, while fields that hold a handle go through CachedEntity and StoreHandle.
 */
#include <Ykr/CompareOutput.h>

#include <Ykr/Asm/ModelFile.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(CompareOutput)

const Topo::FaceArray& CompareOutput::GetOldFace() const { return CachedArray<Topo::FaceArray>(d, d->OldFace); }
Topo::FaceArray& CompareOutput::GetOldFace() { return CachedArray<Topo::FaceArray>(d, d->OldFace); }
void CompareOutput::SetOldFace(const Topo::FaceArray& faces) { StoreArray(d, d->OldFace, faces); }

const BoolArray& CompareOutput::GetOldFaceMatch() const { return CachedArray<BoolArray>(d, d->OldFaceMatch); }
// The match flags have no setter, on either side; this overload is what gives access to a
// changeable array.
BoolArray& CompareOutput::GetOldFaceMatch() { return CachedArray<BoolArray>(d, d->OldFaceMatch); }

const Topo::FaceArray& CompareOutput::GetNewFace() const { return CachedArray<Topo::FaceArray>(d, d->NewFace); }
Topo::FaceArray& CompareOutput::GetNewFace() { return CachedArray<Topo::FaceArray>(d, d->NewFace); }
// Replaces the faces only. NewFaceMatch stays as it was, so its entries may then belong to the
// earlier faces.
void CompareOutput::SetNewFace(const Topo::FaceArray& faces) { StoreArray(d, d->NewFace, faces); }

const BoolArray& CompareOutput::GetNewFaceMatch() const { return CachedArray<BoolArray>(d, d->NewFaceMatch); }
BoolArray& CompareOutput::GetNewFaceMatch() { return CachedArray<BoolArray>(d, d->NewFaceMatch); }

const Ri::Set& CompareOutput::GetResultSet() const { return CachedEntity<Ri::Set>(d, d->ResultSet); }
Ri::Set& CompareOutput::GetResultSet() { return CachedEntity<Ri::Set>(d, d->ResultSet); }
void CompareOutput::SetResultSet(const Ri::Set& set) { StoreHandle(d, d->ResultSet, set); }

// The accessors say ModeFile where the field says ModelFile; all three work on that same field.
const Asm::ModelFile& CompareOutput::GetResultModeFile() const {
    return CachedEntity<Asm::ModelFile>(d, d->ResultModelFile);
}
Asm::ModelFile& CompareOutput::GetResultModeFile() { return CachedEntity<Asm::ModelFile>(d, d->ResultModelFile); }
void CompareOutput::SetResultModeFile(const Asm::ModelFile& model) { StoreHandle(d, d->ResultModelFile, model); }

} // namespace Ykr
