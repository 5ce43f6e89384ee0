/*
 * Holds the three unsigned numbers that describe one promoted body, as a value type without a
 * handle of its own.
 */
#include <Ykr/PromotedBodyUg.h>

#include "assembly/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(PromotedBodyUg)

unsigned int PromotedBodyUg::GetBaseTagOcc() const { return d->BaseTagOcc; }
// The three setters take the same type and check nothing, so swapped tags go unnoticed.
void PromotedBodyUg::SetBaseTagOcc(unsigned int tag) { d->BaseTagOcc = tag; }

unsigned int PromotedBodyUg::GetBaseTag() const { return d->BaseTag; }
void PromotedBodyUg::SetBaseTag(unsigned int tag) { d->BaseTag = tag; }

unsigned int PromotedBodyUg::GetPromotedBodyID() const { return d->PromotedBodyID; }
void PromotedBodyUg::SetPromotedBodyID(unsigned int identifier) { d->PromotedBodyID = identifier; }

} // namespace Ykr
