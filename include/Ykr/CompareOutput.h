#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/Set.h>
#include <Ykr/Topo/Face.h>

namespace Ykr {

/// The result of comparing the faces of two model files. Each face has a match flag: when the faces change in
/// number, the first flags stay and new ones are 0.
class YKR_API CompareOutput final {
    YKR_VALUE(CompareOutput)

public:
    const Topo::FaceArray& GetOldFace() const;
    Topo::FaceArray& GetOldFace();
    void SetOldFace(const Topo::FaceArray& faces);

    const BoolArray& GetOldFaceMatch() const;
    BoolArray& GetOldFaceMatch();

    const Topo::FaceArray& GetNewFace() const;
    Topo::FaceArray& GetNewFace();
    void SetNewFace(const Topo::FaceArray& faces);

    const BoolArray& GetNewFaceMatch() const;
    BoolArray& GetNewFaceMatch();

    const Ri::Set& GetResultSet() const;
    Ri::Set& GetResultSet();
    void SetResultSet(const Ri::Set& set);

    const Asm::ModelFile& GetResultModeFile() const;
    Asm::ModelFile& GetResultModeFile();
    void SetResultModeFile(const Asm::ModelFile& model);
};

} // namespace Ykr
