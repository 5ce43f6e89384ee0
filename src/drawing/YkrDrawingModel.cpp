/*
 * Exposes a drawing model's list of sheets and its active sheet number, both kept in the record
 * behind `d`.
 */
#include <Ykr/Drawing/Model.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Model)

const SheetArray& Model::GetDrwSheets() const { return CachedArray<SheetArray>(d, d->Sheets); }
SheetArray& Model::GetDrwSheets() { return CachedArray<SheetArray>(d, d->Sheets); }
void Model::SetDrwSheets(const SheetArray& sheets) { StoreArray(d, d->Sheets, sheets); }

unsigned int Model::GetActiveSheet() const { return d->ActiveSheet; }
// Stored without being compared with the number of sheets; replacing the sheets leaves it as it
// was.
void Model::SetActiveSheet(unsigned int index) { d->ActiveSheet = index; }

} // namespace Ykr::Drawing
