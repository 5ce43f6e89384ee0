#pragma once

// Names, attributes, transformations, references, materials, graphics and the global tables.

#include <Ykr/Graphics.h>
#include <Ykr/Misc/Attribute.h>
#include <Ykr/Misc/AttributeBasicUnit.h>
#include <Ykr/Misc/AttributeUnit.h>
#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/Misc/GeneralTransformation.h>
#include <Ykr/Misc/SingleAttribute.h>
#include <Ykr/Misc/Transformation.h>
#include <Ykr/Root/Base.h>
#include <Ykr/Root/BaseWithGraphics.h>
#include <Ykr/Font.h>
#include <Ykr/FontKey.h>
#include <Ykr/Global.h>
#include <Ykr/Graph/DottingPattern.h>
#include <Ykr/Graph/HatchingPattern.h>
#include <Ykr/Graph/HatchingPatternLine.h>
#include <Ykr/Graph/LinePattern.h>
#include <Ykr/Graph/Material.h>
#include <Ykr/Graph/Picture.h>
#include <Ykr/Graph/RgbColor.h>
#include <Ykr/Graph/SolidPattern.h>
#include <Ykr/Graph/Style.h>
#include <Ykr/Graph/TextureApplication.h>
#include <Ykr/Graph/TextureDefinition.h>
#include <Ykr/Graph/TextureTransformation.h>
#include <Ykr/Graph/VPicturePattern.h>
