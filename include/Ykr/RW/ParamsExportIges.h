/*
 * Carries five flags and two texts for an IGES export, each with its own getter and setter.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to IGES.
class YKR_API ParamsExportIges final {
    YKR_VALUE(ParamsExportIges)

public:
    signed char GetSaveAnalyticsToNurbs() const;
    // The flags are signed char, not bool, so a wider integer is narrowed on the way in: 256 would
    // arrive as 0. Pass 0 or 1.
    void SetSaveAnalyticsToNurbs(signed char enabled);

    signed char GetSaveFacetedToWireframe() const;
    void SetSaveFacetedToWireframe(signed char enabled);

    signed char GetSaveSolidsAsFaces() const;
    void SetSaveSolidsAsFaces(signed char enabled);

    signed char GetWriteHiddenObjects() const;
    void SetWriteHiddenObjects(signed char enabled);

    signed char GetWriteTessellation() const;
    void SetWriteTessellation(signed char enabled);

    UTF8String GetApplication() const;
    void SetApplication(const UTF8String& text);

    UTF8String GetVersion() const;
    void SetVersion(const UTF8String& text);
};

} // namespace Ykr::RW
