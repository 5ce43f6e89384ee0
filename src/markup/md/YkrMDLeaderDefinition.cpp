#include <Ykr/MD/LeaderDefinition.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(LeaderDefinition)

const PositionArray& LeaderDefinition::GetPathLeaderPositions() const {
    return CachedArray<PositionArray>(d, d->PathLeaderPositions);
}
PositionArray& LeaderDefinition::GetPathLeaderPositions() {
    return CachedArray<PositionArray>(d, d->PathLeaderPositions);
}
void LeaderDefinition::SetPathLeaderPositions(const PositionArray& pathLeaderPositions) {
    StoreArray(d, d->PathLeaderPositions, pathLeaderPositions);
}

const DoubleArray& LeaderDefinition::GetGaps() const { return CachedArray<DoubleArray>(d, d->Gaps); }
DoubleArray& LeaderDefinition::GetGaps() { return CachedArray<DoubleArray>(d, d->Gaps); }

const LeaderSymbol& LeaderDefinition::GetHeadSymbol() const { return CachedEntity<LeaderSymbol>(d, d->HeadSymbol); }
LeaderSymbol& LeaderDefinition::GetHeadSymbol() { return CachedEntity<LeaderSymbol>(d, d->HeadSymbol); }
void LeaderDefinition::SetHeadSymbol(const LeaderSymbol& headSymbol) { StoreHandle(d, d->HeadSymbol, headSymbol); }

YkrMDLeaderSymbolType LeaderDefinition::GetTailSymbol() const { return d->TailSymbol; }
void LeaderDefinition::SetTailSymbol(YkrMDLeaderSymbolType tailSymbol) { d->TailSymbol = tailSymbol; }

const LeaderDefinition& LeaderDefinition::GetNextLeader() const {
    return CachedEntity<LeaderDefinition>(d, d->NextLeader);
}
LeaderDefinition& LeaderDefinition::GetNextLeader() { return CachedEntity<LeaderDefinition>(d, d->NextLeader); }
void LeaderDefinition::SetNextLeader(const LeaderDefinition& nextLeader) { StoreHandle(d, d->NextLeader, nextLeader); }

unsigned int LeaderDefinition::GetAnchorFrame() const { return d->AnchorFrame; }
void LeaderDefinition::SetAnchorFrame(unsigned int anchorFrame) { d->AnchorFrame = anchorFrame; }

unsigned int LeaderDefinition::GetAnchorPoint() const { return d->AnchorPoint; }
void LeaderDefinition::SetAnchorPoint(unsigned int anchorPoint) { d->AnchorPoint = anchorPoint; }

const MarkupLeaderStub& LeaderDefinition::GetStub() const { return CachedEntity<MarkupLeaderStub>(d, d->Stub); }
MarkupLeaderStub& LeaderDefinition::GetStub() { return CachedEntity<MarkupLeaderStub>(d, d->Stub); }
void LeaderDefinition::SetStub(const MarkupLeaderStub& stub) { StoreHandle(d, d->Stub, stub); }

} // namespace Ykr::MD
