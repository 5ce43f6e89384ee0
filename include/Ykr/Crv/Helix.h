#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Crv/HelixPitchCst.h>
#include <Ykr/Crv/HelixPitchVar.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Crv.h>

namespace Ykr::Crv {

/// A helix of constant or of variable pitch. It always carries both descriptions, and the type says which one counts;
/// setting any of the three leaves the other two alone.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API Helix final : public AbstractEntity,
                            public Is2DAccessors<Helix>,
                            public TrsfAccessors<Helix>,
                            public ParamAccessors<Helix> {
    YKR_ENTITY(Helix)

public:
    YkrEHelixType GetType() const;
    void SetType(YkrEHelixType type);

    const HelixPitchCst& GetCstHelixData() const;
    HelixPitchCst& GetCstHelixData();
    void SetCstHelixData(const HelixPitchCst& description);

    const HelixPitchVar& GetVarHelixData() const;
    HelixPitchVar& GetVarHelixData();
    void SetVarHelixData(const HelixPitchVar& description);
};

} // namespace Ykr::Crv
