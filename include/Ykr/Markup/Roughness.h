#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextProperties.h>
#include <Ykr/Sdk/Markup.h>

namespace Ykr::Markup {

/// A surface-roughness symbol with the texts of its fields. It is built on the handle of a Mkp::Markup. Setters change
/// only the local copy, and Commit() does nothing.
class YKR_API Roughness final : public AbstractEntity {
    YKR_ENTITY(Roughness)

public:
    UTF8String GetField1() const;
    void SetField1(const UTF8String& field1);

    UTF8String GetField2() const;
    void SetField2(const UTF8String& field2);

    UTF8String GetField3() const;
    void SetField3(const UTF8String& field3);

    UTF8String GetField4() const;
    void SetField4(const UTF8String& field4);

    UTF8String GetField5() const;
    void SetField5(const UTF8String& field5);

    UTF8String GetField6() const;
    void SetField6(const UTF8String& field6);

    UTF8String GetField7() const;
    void SetField7(const UTF8String& field7);

    UTF8String GetField8() const;
    void SetField8(const UTF8String& field8);

    /// A text of its own, independent of GetRoughnessMode().
    UTF8String GetRoughMode() const;
    void SetRoughMode(const UTF8String& roughMode);

    EYkrMDRoughnessType GetRoughnessType() const;
    void SetRoughnessType(EYkrMDRoughnessType roughnessType);

    EYkrMDRoughnessMode GetRoughnessMode() const;
    void SetRoughnessMode(EYkrMDRoughnessMode roughnessMode);

    EYkrMDRoughnessContactArea GetRoughContactArea() const;
    void SetRoughContactArea(EYkrMDRoughnessContactArea roughContactArea);

    const MD::TextProperties& GetTextProperties() const;
    MD::TextProperties& GetTextProperties();
    void SetTextProperties(const MD::TextProperties& textProperties);
};

} // namespace Ykr::Markup
