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
