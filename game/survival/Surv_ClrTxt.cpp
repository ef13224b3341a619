#include "game/survival/Surv_ClrTxt.h"

// All of it lives in RandomLine (random_line.cpp).
