#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/LeaderSymbol.h>
#include <Ykr/MD/MarkupLeaderStub.h>
#include <Ykr/MD/Position.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD {

/// The path, gaps, symbols and stub of a leader. GetNextLeader() walks a chain that ends in a wrapper without a handle.
/// Setters change only this object; Commit() does nothing.
class YKR_API LeaderDefinition final : public AbstractEntity {
    YKR_ENTITY(LeaderDefinition)

public:
    const PositionArray& GetPathLeaderPositions() const;
    PositionArray& GetPathLeaderPositions();
    void SetPathLeaderPositions(const PositionArray& pathLeaderPositions);

    const DoubleArray& GetGaps() const;
    DoubleArray& GetGaps();

    const LeaderSymbol& GetHeadSymbol() const;
    LeaderSymbol& GetHeadSymbol();
    void SetHeadSymbol(const LeaderSymbol& headSymbol);

    YkrMDLeaderSymbolType GetTailSymbol() const;
    void SetTailSymbol(YkrMDLeaderSymbolType tailSymbol);

    const LeaderDefinition& GetNextLeader() const;
    LeaderDefinition& GetNextLeader();
    void SetNextLeader(const LeaderDefinition& nextLeader);

    unsigned int GetAnchorFrame() const;
    void SetAnchorFrame(unsigned int anchorFrame);

    unsigned int GetAnchorPoint() const;
    void SetAnchorPoint(unsigned int anchorPoint);

    const MarkupLeaderStub& GetStub() const;
    MarkupLeaderStub& GetStub();
    void SetStub(const MarkupLeaderStub& stub);
};

} // namespace Ykr::MD
