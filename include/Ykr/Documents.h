#pragma once

// PDF documents and their 3D content.

#include <Ykr/PDF/DashPattern.h>
#include <Ykr/PDF/Document.h>
#include <Ykr/PDF/DocumentInformation.h>
#include <Ykr/PDF/GraphicArc.h>
#include <Ykr/PDF/GraphicBezierCurve.h>
#include <Ykr/PDF/GraphicCompositePath.h>
#include <Ykr/PDF/GraphicLine.h>
#include <Ykr/PDF/GraphicRectangle.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/PDF/Layer.h>
#include <Ykr/PDF/Link.h>
#include <Ykr/PDF/Page.h>
#include <Ykr/PDF/Rect.h>
#include <Ykr/PDF/RectD.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/PDF/Table.h>
#include <Ykr/PDF/Text.h>
