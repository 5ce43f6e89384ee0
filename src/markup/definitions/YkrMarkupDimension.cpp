#include <Ykr/Markup/Dimension.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Dimension)

EYkrMDDimensionType Dimension::GetType() const { return d->Type; }
void Dimension::SetType(EYkrMDDimensionType type) { d->Type = type; }

const MD::Dim::Value& Dimension::GetMainValue() const { return CachedEntity<MD::Dim::Value>(d, d->MainValue); }
MD::Dim::Value& Dimension::GetMainValue() { return CachedEntity<MD::Dim::Value>(d, d->MainValue); }
void Dimension::SetMainValue(const MD::Dim::Value& mainValue) { StoreHandle(d, d->MainValue, mainValue); }

const MD::Dim::Value& Dimension::GetDualValue() const { return CachedEntity<MD::Dim::Value>(d, d->DualValue); }
MD::Dim::Value& Dimension::GetDualValue() { return CachedEntity<MD::Dim::Value>(d, d->DualValue); }
void Dimension::SetDualValue(const MD::Dim::Value& dualValue) { StoreHandle(d, d->DualValue, dualValue); }

EYkrMDDimensionDualDisplay Dimension::GetDualDisplay() const { return d->DualDisplay; }
void Dimension::SetDualDisplay(EYkrMDDimensionDualDisplay dualDisplay) { d->DualDisplay = dualDisplay; }

double Dimension::GetValue() const { return d->Value; }
void Dimension::SetValue(double value) { d->Value = value; }

EYkrMDDimensionSymbolType Dimension::GetSymbol() const { return d->Symbol; }
void Dimension::SetSymbol(EYkrMDDimensionSymbolType symbol) { d->Symbol = symbol; }

EYkrMDDimensionSymbolType Dimension::GetAdditionnalSymbol() const { return d->AdditionnalSymbol; }
void Dimension::SetAdditionnalSymbol(EYkrMDDimensionSymbolType additionnalSymbol) {
    d->AdditionnalSymbol = additionnalSymbol;
}

UTF8String Dimension::GetSuffixe() const { return d->Suffixe; }
void Dimension::SetSuffixe(const UTF8String& suffixe) { StoreText(d, d->Suffixe, suffixe); }

UTF8String Dimension::GetPrefixe() const { return d->Prefixe; }
void Dimension::SetPrefixe(const UTF8String& prefixe) { StoreText(d, d->Prefixe, prefixe); }

const MD::Dim::ExtentionLine& Dimension::GetExtentionLine() const {
    return CachedEntity<MD::Dim::ExtentionLine>(d, d->ExtentionLine);
}
MD::Dim::ExtentionLine& Dimension::GetExtentionLine() {
    return CachedEntity<MD::Dim::ExtentionLine>(d, d->ExtentionLine);
}
void Dimension::SetExtentionLine(const MD::Dim::ExtentionLine& extentionLine) {
    StoreHandle(d, d->ExtentionLine, extentionLine);
}

const MD::Dim::Line& Dimension::GetLine() const { return CachedEntity<MD::Dim::Line>(d, d->Line); }
MD::Dim::Line& Dimension::GetLine() { return CachedEntity<MD::Dim::Line>(d, d->Line); }
void Dimension::SetLine(const MD::Dim::Line& line) { StoreHandle(d, d->Line, line); }

EYkrMDDimensionOrientation Dimension::GetOrientation() const { return d->Orientation; }
void Dimension::SetOrientation(EYkrMDDimensionOrientation orientation) { d->Orientation = orientation; }

const Vector3d& Dimension::GetOffSet() const { return CachedRecord<Vector3d>(d, d->OffSet); }
Vector3d& Dimension::GetOffSet() { return CachedRecord<Vector3d>(d, d->OffSet); }
void Dimension::SetOffSet(const Vector3d& offset) { StoreRecord(d, d->OffSet, offset); }

unsigned short Dimension::GetPosition() const { return d->Position; }
void Dimension::SetPosition(unsigned short position) { d->Position = position; }

EYkrMDDimensionScore Dimension::GetDimScore() const { return d->DimScore; }
void Dimension::SetDimScore(EYkrMDDimensionScore dimScore) { d->DimScore = dimScore; }

unsigned short Dimension::GetScore() const { return d->Score; }
void Dimension::SetScore(unsigned short score) { d->Score = score; }

unsigned short Dimension::GetScoreGroup() const { return d->ScoreGroup; }
void Dimension::SetScoreGroup(unsigned short scoreGroup) { d->ScoreGroup = scoreGroup; }

EYkrMDDimensionFrame Dimension::GetDimFrame() const { return d->DimFrame; }
void Dimension::SetDimFrame(EYkrMDDimensionFrame dimFrame) { d->DimFrame = dimFrame; }

unsigned short Dimension::GetFrame() const { return d->Frame; }
void Dimension::SetFrame(unsigned short frame) { d->Frame = frame; }

unsigned short Dimension::GetFrameGroup() const { return d->FrameGroup; }
void Dimension::SetFrameGroup(unsigned short frameGroup) { d->FrameGroup = frameGroup; }

const MD::TextProperties& Dimension::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Dimension::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Dimension::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

double Dimension::GetChamferDimSecondValue() const { return d->ChamferDimSecondValue; }
void Dimension::SetChamferDimSecondValue(double chamferDimSecondValue) {
    d->ChamferDimSecondValue = chamferDimSecondValue;
}

} // namespace Ykr::Markup
