#include "game/controls/FroggyControl.h"

// FroggyControl has no behaviour; this source keeps the one-pair-per-component layout.
