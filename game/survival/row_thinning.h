#pragma once
// Which of a generated row's four objects are removed, by kind of row. `draw`
// is an integer draw in [a, b) (the session's random draws in play, scripted in tests).
//   car row:   c in 0..9, d in 0..3, f in 0..3; remove d; unless c == 4,
//              redraw f until it differs from d and remove f;
//   snake row: remove 0, 2 and 3;
//   river row: a draw in {0, 1}; on 1 remove one drawn from 0..3.
// Kinds are applied in that order; a row of several kinds is thinned by each.
#include <functional>
#include <vector>

namespace lilyhop {

std::vector<int> rowThinning(bool car, bool snake, bool river,
                             const std::function<int(int, int)>& draw);

}  // namespace lilyhop
