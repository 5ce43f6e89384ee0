/*
 * Carries six flags and two texts for a Parasolid export, independent of one another in this
 * interface.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to Parasolid.
class YKR_API ParamsExportParasolid final {
    YKR_VALUE(ParamsExportParasolid)

public:
    // This pair, WriteTessellation, Application and Version have the same signatures in
    // ParamsExportIges, so a template can fill both classes.
    signed char GetSaveSolidsAsFaces() const;
    void SetSaveSolidsAsFaces(signed char enabled);

    signed char GetWriteTessellation() const;
    void SetWriteTessellation(signed char enabled);

    // ParamsExportIges and ParamsExportJT have WriteHiddenObjects here instead, so such a template
    // cannot use one name for all.
    signed char GetWriteBlankedEntities() const;
    void SetWriteBlankedEntities(signed char enabled);

    UTF8String GetApplication() const;
    void SetApplication(const UTF8String& text);

    UTF8String GetVersion() const;
    void SetVersion(const UTF8String& text);

    signed char GetBStrictAssemblyStructure() const;
    void SetBStrictAssemblyStructure(signed char enabled);

    signed char GetExplodeMultiBodies() const;
    void SetExplodeMultiBodies(signed char enabled);

    signed char GetMakePointsWithCoordinateSystems() const;
    void SetMakePointsWithCoordinateSystems(signed char enabled);
};

} // namespace Ykr::RW
