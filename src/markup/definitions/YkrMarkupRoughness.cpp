#include <Ykr/Markup/Roughness.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Roughness)

UTF8String Roughness::GetField1() const { return d->Field1; }
void Roughness::SetField1(const UTF8String& field1) { StoreText(d, d->Field1, field1); }

UTF8String Roughness::GetField2() const { return d->Field2; }
void Roughness::SetField2(const UTF8String& field2) { StoreText(d, d->Field2, field2); }

UTF8String Roughness::GetField3() const { return d->Field3; }
void Roughness::SetField3(const UTF8String& field3) { StoreText(d, d->Field3, field3); }

UTF8String Roughness::GetField4() const { return d->Field4; }
void Roughness::SetField4(const UTF8String& field4) { StoreText(d, d->Field4, field4); }

UTF8String Roughness::GetField5() const { return d->Field5; }
void Roughness::SetField5(const UTF8String& field5) { StoreText(d, d->Field5, field5); }

UTF8String Roughness::GetField6() const { return d->Field6; }
void Roughness::SetField6(const UTF8String& field6) { StoreText(d, d->Field6, field6); }

UTF8String Roughness::GetField7() const { return d->Field7; }
void Roughness::SetField7(const UTF8String& field7) { StoreText(d, d->Field7, field7); }

UTF8String Roughness::GetField8() const { return d->Field8; }
void Roughness::SetField8(const UTF8String& field8) { StoreText(d, d->Field8, field8); }

UTF8String Roughness::GetRoughMode() const { return d->RoughMode; }
void Roughness::SetRoughMode(const UTF8String& roughMode) { StoreText(d, d->RoughMode, roughMode); }

EYkrMDRoughnessType Roughness::GetRoughnessType() const { return d->RoughnessType; }
void Roughness::SetRoughnessType(EYkrMDRoughnessType roughnessType) { d->RoughnessType = roughnessType; }

EYkrMDRoughnessMode Roughness::GetRoughnessMode() const { return d->RoughnessMode; }
void Roughness::SetRoughnessMode(EYkrMDRoughnessMode roughnessMode) { d->RoughnessMode = roughnessMode; }

EYkrMDRoughnessContactArea Roughness::GetRoughContactArea() const { return d->RoughContactArea; }
void Roughness::SetRoughContactArea(EYkrMDRoughnessContactArea roughContactArea) {
    d->RoughContactArea = roughContactArea;
}

const MD::TextProperties& Roughness::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Roughness::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Roughness::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
