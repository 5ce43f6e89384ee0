#pragma once

// Start-up and shut-down, texts, arrays and the values that all modules share.

#include <Ykr/AbstractEntity.h>
#include <Ykr/ArrayBuilder.h>
#include <Ykr/BoundingBox.h>
#include <Ykr/ChainedBuffer.h>
#include <Ykr/Domain.h>
#include <Ykr/DynamicLibrary.h>
#include <Ykr/Entity.h>
#include <Ykr/Error.h>
#include <Ykr/Interval.h>
#include <Ykr/Library.h>
#include <Ykr/Memory.h>
#include <Ykr/Parameterization.h>
#include <Ykr/PlainArray.h>
#include <Ykr/UTF8String.h>
#include <Ykr/UTF8StringRef.h>
#include <Ykr/UVParameterization.h>
#include <Ykr/Variant.h>
#include <Ykr/Vector2d.h>
#include <Ykr/Vector3d.h>
