#pragma once

// Drawings and feature trees.

#include <Ykr/Drawing/Block.h>
#include <Ykr/Drawing/BlockBasic.h>
#include <Ykr/Drawing/BlockOperator.h>
#include <Ykr/Drawing/ClipFrame.h>
#include <Ykr/Drawing/Curve.h>
#include <Ykr/Drawing/Entity.h>
#include <Ykr/Drawing/FilledArea.h>
#include <Ykr/Drawing/Model.h>
#include <Ykr/Drawing/Picture.h>
#include <Ykr/Drawing/Sheet.h>
#include <Ykr/Drawing/SheetFormat.h>
#include <Ykr/Drawing/Vertices.h>
#include <Ykr/Drawing/View.h>
#include <Ykr/FRM/DoubleData.h>
#include <Ykr/FRM/Feature.h>
#include <Ykr/FRM/FeatureGeomEntities.h>
#include <Ykr/FRM/FeatureLinkedItem.h>
#include <Ykr/FRM/FeatureTree.h>
#include <Ykr/FRM/FeatureType.h>
#include <Ykr/FRM/IntegerData.h>
#include <Ykr/FRM/Parameter.h>
#include <Ykr/FRM/StringData.h>
