#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/Sdk/PDF3D.h>

namespace Ykr::PDF {

/// The table of a view carousel: for one artwork of one model file, views with an index, a label and an image each,
/// and an optional table of texts.
///
/// A default-constructed object is a description, filled locally. The constructors with a document create the table in
/// the SDK at once from such a description; their own contents stay the default ones. Commit() does nothing.
class YKR_API DataTable3DViews final : public AbstractEntity {
    YKR_ENTITY(DataTable3DViews)

public:
    /// Tests false and has the SDK's status if the creation failed. The value is passed to the SDK as it is.
    DataTable3DViews(const Document& document, const Artwork3D& artwork, const Asm::ModelFile& modelFile,
                     unsigned short value, const DataTable3DViews& description);
    DataTable3DViews(const Document& document, const Artwork3D& artwork, const Asm::ModelFile& modelFile,
                     unsigned short value);

    /// @name The views
    /// The indexed accessors throw std::out_of_range for an index not below GetViewSize().
    /// @{
    unsigned int GetViewSize() const;
    /// Another count gives every view index 0, an empty label and no image.
    void SetViewSize(unsigned int count);

    int GetViewIndex(unsigned int view) const;
    void SetViewIndex(unsigned int view, int index);

    UTF8String GetViewLabel(unsigned int view) const;
    /// The null string stores an empty label.
    void SetViewLabel(unsigned int view, const UTF8String& label);

    /// A wrapper of the handle, with the default contents.
    Image GetViewImage(unsigned int view) const;
    void SetViewImage(unsigned int view, const Image& image);
    /// @}

    bool HasTable() const;
    /// @throws Error with -105 if there is no table.
    const DataTable& GetTable() const;
    /// Copies the table, its handle included.
    void SetTable(const DataTable& table);
};

} // namespace Ykr::PDF
