#pragma once

namespace lilyhop {

// The survival mode's components, its state records and the advert service's
// components.
void registerSurvivalComponents();

}  // namespace lilyhop
