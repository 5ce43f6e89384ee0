#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Layer.h>
#include <Ykr/PDF/Page.h>
#include <Ykr/Sdk/PDF.h>

namespace Ykr::PDF {

/// A PDF document that the SDK holds open until Close(); no destructor closes it. A constructor that fails does not
/// throw: the document then tests false, and GetStatus() says why. The operations do not store their status.
/// Arguments named `first`, `second`, `number` or `value` go to the SDK as they are, and it gives them their meaning.
class YKR_API Document final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Document)

public:
    /// Creates an empty document.
    Document();
    /// Opens a PDF file.
    explicit Document(const UTF8String& path);
    /// Keeps a `char*` from being taken for a handle.
    explicit Document(const char* path) : Document(UTF8String(path)) {}
    explicit Document(std::nullptr_t) : Document(YkrHandle{}) {}

    /// -1 if the SDK gives no answer.
    int GetNumberPages() const;
    /// @throws Error with the SDK's status.
    Page GetPage(int index) const;
    YkrStatus RemovePages(int first, int second);
    /// From then on `page`, const though it is, stands for the new page.
    YkrStatus AppendNewPage(const Page& page);
    YkrStatus AppendPagesFromPDFFile(const UTF8String& path, signed char flag);

    YkrStatus GetNumberLayers(int& count);
    /// @throws Error with the SDK's status.
    Layer GetLayer(int index) const;
    /// @throws Error with the SDK's status.
    Layer GetLayerByName(const UTF8String& name) const;
    YkrStatus SetLayersRBGroup(const LayerArray& layers);

    YkrStatus SetInformation(const DocumentInformation& information);
    YkrStatus SetCustomProperty(const UTF8String& key, const UTF8String& value);
    /// The library keeps none of the arguments.
    YkrStatus SetPasswordSecurity(const UTF8String& firstPassword, const UTF8String& secondPassword,
                                  unsigned int number, YkrPDFEEncryptContent content);

    YkrStatus AddFileAttachment(const UTF8String& first, const UTF8String& second);
    YkrStatus AddImageAsIcon(const Image& image, const UTF8String& name);
    YkrStatus EmbedFont(const UTF8String& first, const UTF8String& second, YkrPDFELanguage language);
    YkrStatus AddJavascriptFromString(const UTF8String& first, const UTF8String& second);
    YkrStatus SetActionJavascript(YkrPDFEEventActionType event, const UTF8String& script);

    YkrStatus Save(int number, const UTF8String& path);
    YkrStatus ExportToWebFormat(const RW::ParamsExportHtml& params, const UTF8String& first, const UTF8String& second,
                                int number);
    YkrStatus ExportAsImage(int number, double value, YkrPDFEImageFormat format, const UTF8String& path, int& result);
    /// @name 3D content
    /// A stream that is created takes the place of `stream`; on failure that stays as it was.
    /// @{
    /// The SDK also puts a new write helper into `helper`.
    YkrStatus StreamCreateFromModelFileAsPRC(const Asm::ModelFile& modelFile, const RW::ParamsExportPrc& params,
                                             Stream3D& stream, RW::ParamsPrcWriteHelper& helper);
    YkrStatus StreamCreateFromModelFileAsU3D(const Asm::ModelFile& modelFile, const RW::ParamsExportU3D& params,
                                             Stream3D& stream);
    /// The flag is passed to the SDK as it is.
    YkrStatus StreamCreateFromFile(const UTF8String& path, signed char flag, Stream3D& stream);

    /// Passes the structures of the artwork, the annotation and the view, committed or not, and the helper's cell.
    /// What the texts, numbers and flag mean is the SDK's.
    YkrStatus UpdateData(const UTF8String& firstText, int firstNumber, int secondNumber,
                         const Asm::ModelFile& modelFile, const RW::ParamsExportPrc& params,
                         const RW::ParamsPrcWriteHelper& helper, const Artwork3D& artwork, const Annot3D& annotation,
                         signed char flag, const View& view, const UTF8String& secondText, const UTF8String& thirdText);
    /// @}

    /// The handle stays, but neither the document nor what was built for it may be used again.
    YkrStatus Close();
};

} // namespace Ykr::PDF
