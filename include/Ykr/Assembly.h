#pragma once

// Model files, product structure, read and write parameters, and traversal.

#include <Ykr/Asm/EntityFilterItem.h>
#include <Ykr/Asm/Filter.h>
#include <Ykr/Asm/Layer.h>
#include <Ykr/Asm/LayerFilterItem.h>
#include <Ykr/Asm/ModelFile.h>
#include <Ykr/Asm/PartDefinition.h>
#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/FileContext.h>
#include <Ykr/FileInformation.h>
#include <Ykr/Thumbnail.h>
