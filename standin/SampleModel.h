#pragma once

#include <Ykr/Sdk/Core.h>

namespace StandIn {

/// Adds new entities for the model that kSampleModelName stands for, and returns its model file.
YkrHandle BuildSampleModel();

} // namespace StandIn
