#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/PDF3D.h>

namespace Ykr::PDF {

/// The 3D data, PRC or U3D, that a document embeds for its artworks. It lives in the document until that is closed.
///
/// The factories do not throw: the stream they return tests false when the SDK failed, and GetStatus() tells why.
class YKR_API Stream3D final : public AbstractEntity {
    YKR_ENTITY(Stream3D)

public:
    /// The flag is passed to the SDK as it is.
    static Stream3D CreateFromFile(const Document& document, const UTF8String& path, signed char flag);
    /// The SDK also puts a new write helper into `helper`, for the queries on the nodes of the written model.
    static Stream3D CreateFromModelFileAsPrc(const Document& document, const Asm::ModelFile& modelFile,
                                             const RW::ParamsExportPrc& params, RW::ParamsPrcWriteHelper& helper);
    static Stream3D CreateFromModelFileAsU3D(const Document& document, const Asm::ModelFile& modelFile,
                                             const RW::ParamsExportU3D& params);
};

} // namespace Ykr::PDF
