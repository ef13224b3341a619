#pragma once
// Registers the engine's own component types (physics bodies and colliders,
// and the presentation components) so scene files can name them.

namespace engine {

void registerEngineComponents();

}  // namespace engine
