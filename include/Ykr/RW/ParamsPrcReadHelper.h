#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// What the SDK remembers of how the entities of a PRC read relate to the model's. The PRC loaders of Asm::ModelFile
/// fill it. Destroying the wrapper leaves the SDK's object alive.
class YKR_API ParamsPrcReadHelper final : public AbstractEntity {
    YKR_ENTITY(ParamsPrcReadHelper)
};

} // namespace Ykr::RW
