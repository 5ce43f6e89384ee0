#include <Ykr/Markup/Coordinate.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Coordinate)

double Coordinate::GetLitDimensionedX() const { return d->LitDimensionedX; }
void Coordinate::SetLitDimensionedX(double litDimensionedX) { d->LitDimensionedX = litDimensionedX; }

double Coordinate::GetLitDimensionedY() const { return d->LitDimensionedY; }
void Coordinate::SetLitDimensionedY(double litDimensionedY) { d->LitDimensionedY = litDimensionedY; }

double Coordinate::GetLitDimensionedZ() const { return d->LitDimensionedZ; }
void Coordinate::SetLitDimensionedZ(double litDimensionedZ) { d->LitDimensionedZ = litDimensionedZ; }

YkrBool Coordinate::GetType3D() const { return d->Type3D; }
void Coordinate::SetType3D(signed char type3D) { d->Type3D = ToFlag(type3D); }

const MD::TextPosition& Coordinate::GetTextPosition() const {
    return CachedEntity<MD::TextPosition>(d, d->TextPosition);
}
MD::TextPosition& Coordinate::GetTextPosition() { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
void Coordinate::SetTextPosition(const MD::TextPosition& textPosition) {
    StoreHandle(d, d->TextPosition, textPosition);
}

} // namespace Ykr::Markup
