#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// Which kinds of content a load reads. By default that is all but construction entities, references, drawings and
/// features.
class YKR_API ParamsGeneral final {
    YKR_VALUE(ParamsGeneral)

public:
    signed char GetReadSolids() const;
    void SetReadSolids(signed char enabled);

    signed char GetReadSurfaces() const;
    void SetReadSurfaces(signed char enabled);

    signed char GetReadWireframes() const;
    void SetReadWireframes(signed char enabled);

    signed char GetReadPmis() const;
    void SetReadPmis(signed char enabled);

    signed char GetReadAttributes() const;
    void SetReadAttributes(signed char enabled);

    signed char GetReadHiddenObjects() const;
    void SetReadHiddenObjects(signed char enabled);

    signed char GetReadConstructionAndReferences() const;
    void SetReadConstructionAndReferences(signed char enabled);

    signed char GetReadActiveFilter() const;
    void SetReadActiveFilter(signed char enabled);

    YkrEReadingMode2D3D GetReadingMode2D3D() const;
    void SetReadingMode2D3D(YkrEReadingMode2D3D value);
    /// Whether the reading mode is 1. The setter makes the mode 1 or 0.
    signed char GetReadDrawings() const;
    void SetReadDrawings(signed char enabled);

    YkrEReadGeomTessMode GetReadGeomTessMode() const;
    void SetReadGeomTessMode(YkrEReadGeomTessMode value);

    YkrEUnits GetDefaultUnit() const;
    void SetDefaultUnit(YkrEUnits value);

    signed char GetReadFeature() const;
    void SetReadFeature(signed char enabled);

    int GetNbMultiProcess() const;
    void SetNbMultiProcess(int value);

    const UTF8StringArray& GetSearchTextureDirectories() const;
    UTF8StringArray& GetSearchTextureDirectories();
};

} // namespace Ykr::RW
