#include "engine/runtime/engine_components.h"

namespace engine {

void registerEngineComponents() {}

}  // namespace engine
