/*
 * Collects the indices to drop from one row, calling `draw` in source order so a scripted sequence
 * lines up.
 */
#include "game/survival/row_thinning.h"

namespace lilyhop {

std::vector<int> rowThinning(bool car, bool snake, bool river,
                             const std::function<int(int, int)>& draw) {
    std::vector<int> removed;
    if (car) {
        const int c = draw(0, 10);
        const int d = draw(0, 4);
        int f = draw(0, 4);
        removed.push_back(d);
        if (c != 4) {
            while (f == d) f = draw(0, 4);
            removed.push_back(f);
        }
    }
    if (snake) removed.insert(removed.end(), {0, 2, 3});
    // A snake row that also draws river object 2 lists it twice.
    if (river && draw(0, 2) == 1) removed.push_back(draw(0, 4));
    return removed;
}

}  // namespace lilyhop
