#include <Ykr/Entity.h>

#include <Ykr/RW/ParamsPrcWriteHelper.h>
#include <Ykr/Sdk/EntryPoints/Entity.h>

#include "runtime/Bindings.h"

namespace Ykr {

YkrStatus Entity::GetPDFNodeIdFromRead(const Entity& other, const RW::ParamsPrcWriteHelper& helper,
                                       UTF8String& nodeId) const {
    return ReceiveText(nodeId, [&](char** text) {
        return Call(YkrEntityGetPDFNodeIdFromRead, GetId(), other.GetId(), helper.GetId(), text);
    });
}

YkrStatus Entity::GetPDFNodeIdFromWrite(const Entity& other, const RW::ParamsPrcWriteHelper& helper,
                                        UTF8String& nodeId) const {
    return ReceiveText(nodeId, [&](char** text) {
        return Call(YkrEntityGetPDFNodeIdFromWrite, GetId(), other.GetId(), helper.GetId(), text);
    });
}

} // namespace Ykr
