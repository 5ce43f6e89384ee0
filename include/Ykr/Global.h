#pragma once

#include <Ykr/Font.h>
#include <Ykr/FontKey.h>
#include <Ykr/Graph/DottingPattern.h>
#include <Ykr/Graph/HatchingPattern.h>
#include <Ykr/Graph/LinePattern.h>
#include <Ykr/Graph/Material.h>
#include <Ykr/Graph/Picture.h>
#include <Ykr/Graph/RgbColor.h>
#include <Ykr/Graph/SolidPattern.h>
#include <Ykr/Graph/Style.h>
#include <Ykr/Graph/TextureApplication.h>
#include <Ykr/Graph/TextureDefinition.h>
#include <Ykr/Graph/VPicturePattern.h>
#include <Ykr/Misc/AttributeUnit.h>

/// The SDK's process-wide tables, whose rows entities and graphic values refer to by index.
///
/// A get function replaces the contents of its value, which can therefore be reused in a loop; a failure keeps what
/// the SDK wrote, and one that writes nothing leaves the value as it was. An insert function gives the index of the
/// row. Indexes are checked by the SDK alone.
namespace Ykr::Global {

/// @name The number of rows
/// Each asks the SDK anew, and gives 0 on failure.
/// @{
YKR_API unsigned int GetColorsSize();
YKR_API unsigned int GetPicturesSize();
YKR_API unsigned int GetTextureDefinitionsSize();
YKR_API unsigned int GetMaterialsSize();
YKR_API unsigned int GetLinePatternsSize();
YKR_API unsigned int GetStylesSize();
YKR_API unsigned int GetFillPatternsSize();
YKR_API unsigned int GetUnitsSize();
/// @}

/// @name Colours, materials, textures and styles
/// @{
YKR_API YkrStatus GetRgbColor(unsigned int index, Graph::RgbColor& color);
YKR_API YkrStatus InsertRgbColor(const Graph::RgbColor& color, unsigned int& index);

YKR_API YkrStatus GetPicture(unsigned int index, Graph::Picture& picture);
YKR_API YkrStatus InsertPicture(const Graph::Picture& picture, unsigned int& index);

YKR_API YkrStatus GetTextureDefinition(unsigned int index, Graph::TextureDefinition& definition);
YKR_API YkrStatus InsertTextureDefinition(const Graph::TextureDefinition& definition, unsigned int& index);

YKR_API YkrStatus GetMaterial(unsigned int index, Graph::Material& material);
YKR_API YkrStatus InsertMaterial(const Graph::Material& material, unsigned int& index);

YKR_API YkrStatus GetTextureApplication(unsigned int index, Graph::TextureApplication& application);
YKR_API YkrStatus InsertTextureApplication(const Graph::TextureApplication& application, unsigned int& index);

YKR_API YkrStatus GetLinePattern(unsigned int index, Graph::LinePattern& pattern);
YKR_API YkrStatus InsertLinePattern(const Graph::LinePattern& pattern, unsigned int& index);

YKR_API YkrStatus GetStyle(unsigned int index, Graph::Style& style);
YKR_API YkrStatus InsertStyle(const Graph::Style& style, unsigned int& index);

/// False on failure.
YKR_API bool IsMaterialTexture(unsigned int index);
/// @}

/// @name Fill patterns
/// The four kinds share one table.
/// @{

/// Tells which kind stands at an index, and so which function reads it.
YKR_API YkrStatus GetFillPatternType(unsigned int index, YkrEEntityType& type);

YKR_API YkrStatus GetDottingPattern(unsigned int index, Graph::DottingPattern& pattern);
YKR_API YkrStatus InsertDottingPattern(const Graph::DottingPattern& pattern, unsigned int& index);

YKR_API YkrStatus GetHatchingPattern(unsigned int index, Graph::HatchingPattern& pattern);
YKR_API YkrStatus InsertHatchingPattern(const Graph::HatchingPattern& pattern, unsigned int& index);

YKR_API YkrStatus GetSolidPattern(unsigned int index, Graph::SolidPattern& pattern);
YKR_API YkrStatus InsertSolidPattern(const Graph::SolidPattern& pattern, unsigned int& index);

YKR_API YkrStatus GetVPicturePattern(unsigned int index, Graph::VPicturePattern& pattern);
YKR_API YkrStatus InsertVPicturePattern(const Graph::VPicturePattern& pattern, unsigned int& index);
/// @}

/// @name Fonts
/// @{

/// Enters the font in the table, and gives its key.
YKR_API YkrStatus CreateFontKey(const Font& font, FontKey& key);
YKR_API YkrStatus GetFont(const FontKey& key, Font& font);

/// Measures the box of a text. The results come in the SDK's order and units.
YKR_API YkrStatus GetFontTextBox(const FontKey& key, const UTF8String& text, double& first, double& second);
YKR_API YkrStatus GetFontTextBoxAndScale(const FontKey& key, const UTF8String& text, double& first, double& second,
                                         double& third);
/// @}

/// Once the SDK has found the index, `unit` is replaced even if reading its data fails. Its own status is then 0.
YKR_API YkrStatus GetUnit(unsigned int index, Misc::AttributeUnit& unit);

} // namespace Ykr::Global
