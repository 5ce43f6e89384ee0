#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD {

/// The symbol at the head of a leader. Setters change only this object; Commit() does nothing.
class YKR_API LeaderSymbol final : public AbstractEntity {
    YKR_ENTITY(LeaderSymbol)

public:
    YkrMDLeaderSymbolType GetHeadSymbol() const;
    void SetHeadSymbol(YkrMDLeaderSymbolType headSymbol);

    double GetLength() const;
    void SetLength(double length);

    double GetAdditionalParameter() const;
    void SetAdditionalParameter(double additionalParameter);
};

} // namespace Ykr::MD
