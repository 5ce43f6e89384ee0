#pragma once

// Names, attributes, transformations, references, materials, graphics and the global tables.

#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/Misc/GeneralTransformation.h>
#include <Ykr/Misc/Transformation.h>
