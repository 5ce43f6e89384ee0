#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Graph.h>

namespace Ykr::Graph {

/// A row of the global picture table. Its bytes, encoded in its format, are edited through GetBinaryData().
class YKR_API Picture final {
    YKR_VALUE(Picture)

public:
    YkrEPictureDataFormat GetFormat() const;
    void SetFormat(YkrEPictureDataFormat format);

    const ByteArray& GetBinaryData() const;
    ByteArray& GetBinaryData();

    unsigned int GetPixelWidth() const;
    void SetPixelWidth(unsigned int width);

    unsigned int GetPixelHeight() const;
    void SetPixelHeight(unsigned int height);
};

} // namespace Ykr::Graph
