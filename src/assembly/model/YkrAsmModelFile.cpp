/*
 * Gives access to a model file's modeller type, unit and root product occurrences. The copy
 * constructor with a flag chooses between two copies: with deep equal to 0 it copies the wrapper
 * as usual, and with any other value UnboundCopyOf fetches the data into a wrapper without a
 * handle.
 */
#include <Ykr/Asm/ModelFile.h>

#include "assembly/model/Shared.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ModelFile)

ModelFile::ModelFile(const ModelFile& other, signed char deep)
    : ModelFile(deep != 0 ? UnboundCopyOf(other) : ModelFile(other)) {}

YkrEModellerType ModelFile::GetModellerType() const { return d->ModellerType; }
void ModelFile::SetModellerType(YkrEModellerType type) { d->ModellerType = type; }

YkrBool ModelFile::GetUnitFromCAD() const { return d->UnitFromCAD; }
// Sets the flag alone; the unit value itself is a separate field.
void ModelFile::SetUnitFromCAD(signed char fromCAD) { d->UnitFromCAD = ToFlag(fromCAD); }

double ModelFile::GetUnit() const { return d->Unit; }
void ModelFile::SetUnit(double unit) { d->Unit = unit; }

const ProductOccurrenceArray& ModelFile::GetPOccurrences() const {
    return CachedArray<ProductOccurrenceArray>(d, d->POccurrences);
}
ProductOccurrenceArray& ModelFile::GetPOccurrences() { return CachedArray<ProductOccurrenceArray>(d, d->POccurrences); }
// Replaces the whole list of roots, while the non-const getter allows single entries to be
// changed.
void ModelFile::SetPOccurrences(const ProductOccurrenceArray& roots) { StoreArray(d, d->POccurrences, roots); }

} // namespace Ykr::Asm
