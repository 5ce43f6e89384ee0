#include <Ykr/MD/LeaderSymbol.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(LeaderSymbol)

YkrMDLeaderSymbolType LeaderSymbol::GetHeadSymbol() const { return d->HeadSymbol; }
void LeaderSymbol::SetHeadSymbol(YkrMDLeaderSymbolType headSymbol) { d->HeadSymbol = headSymbol; }

double LeaderSymbol::GetLength() const { return d->Length; }
void LeaderSymbol::SetLength(double length) { d->Length = length; }

double LeaderSymbol::GetAdditionalParameter() const { return d->AdditionalParameter; }
void LeaderSymbol::SetAdditionalParameter(double additionalParameter) { d->AdditionalParameter = additionalParameter; }

} // namespace Ykr::MD
