#pragma once

#include <Ykr/Mkp/RTFField.h>

namespace Ykr::Mkp {

/// The fields of a rich text, as the SDK's reader splits it. Failures are not reported: a text that the reader rejects
/// has no fields, and an error in the middle ends the list.
class YKR_API RTFFields final {
public:
    explicit RTFFields(const UTF8String& richText);
    RTFFields(const RTFFields& other) = delete;
    RTFFields& operator=(const RTFFields& other) = delete;
    ~RTFFields();

    unsigned int GetNumberOfFields() const;

    /// Valid as long as this object, which keeps every record: each gives its texts back to the reader before the
    /// destructor deletes the reader, so records are handed out only to be read.
    /// @throws std::out_of_range
    const RTFField& Get(unsigned int index) const;

private:
    struct Private;
    Private* const d; ///< Owned; a raw pointer keeps <memory> out of the public headers.
};

} // namespace Ykr::Mkp
