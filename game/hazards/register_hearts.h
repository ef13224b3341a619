#pragma once

namespace lilyhop {

// The hearts and heart bombs of the survival mode.
void registerHeartsComponents();

}  // namespace lilyhop
