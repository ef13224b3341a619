#include "game/survival/Surv_GmeOvtTxt.h"

// All of it lives in RandomLine (random_line.cpp).
