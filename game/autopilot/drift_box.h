#pragma once
// DriftBox: a collider box on the playfield as the autopilot predicts it. The
// box moves at a constant x velocity and, when it belongs to a lane object,
// jumps with that object to the far wrap border once the object's x reaches
// the border it drifts towards (the lane rule of RiverObjects and GOctrl).
//
// FrogPath: the frog's own box over a stretch of time, moving linearly.
//
// firstContact() answers "when, within this stretch, do the two boxes first
// overlap?" exactly, piece by piece between wraps, with no sampling. All
// times are seconds from the moment the boxes were seen; lengths are world
// units.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace lilyhop::autopilot {

struct DriftBox {
    float x = 0, y = 0;          // centre now
    float halfW = 0, halfH = 0;  // half extents (collider size x world scale / 2)
    float vx = 0;                // drift velocity, units/s (0 for fixed boxes)

    // Wrap rule. `anchorX` is the x of the lane object that wraps (the box may
    // be a child of it, such as a turtle's kill zone). It wraps only at the
    // border it drifts towards (`driftsLeft`: the left one), and only while it
    // actually moves that way.
    bool wraps = false;
    bool driftsLeft = false;
    float anchorX = 0;
    float leftBorder = 0, rightBorder = 0;

    // The box is there only from `validFrom` to `validTo` (seconds from now):
    // a mover that turns is one box until its turn and another after it.
    double validFrom = 0;
    double validTo = std::numeric_limits<double>::infinity();

    // Predicted centre x at time t >= 0.
    float xAt(double t) const;

    // Splits [from, to] into stretches of plain motion, x(t) = base + vx * t,
    // and calls visit(begin, end, base) for each, in time order; stops early
    // when visit returns false.
    template <class Visit>
    void forEachPiece(double from, double to, Visit&& visit) const;
};

struct FrogPath {
    double from = 0, to = 0;     // the stretch of time checked
    float x = 0, y = 0;          // centre at `from`
    float vx = 0, vy = 0;        // units/s over the stretch
    float halfW = 0, halfH = 0;  // half extents of the frog's collider
};

template <class Visit>
void DriftBox::forEachPiece(double from, double to, Visit&& visit) const {
    if (to < from) return;
    const bool towardsBorder = driftsLeft ? vx < 0 : vx > 0;
    const double width = double(rightBorder) - leftBorder;
    if (!wraps || !towardsBorder || width <= 0) {
        visit(from, to, double(x));
        return;
    }
    const double speed = std::abs(vx);
    const double offset = double(x) - anchorX;
    const double toBorder =
        driftsLeft ? double(anchorX) - leftBorder : rightBorder - double(anchorX);
    const double firstWrap = std::max(0.0, toBorder / speed);
    const double period = width / speed;
    const double reentry = (driftsLeft ? rightBorder : leftBorder) + offset;
    if (from < firstWrap && !visit(from, std::min(to, firstWrap), double(x))) return;
    if (to < firstWrap) return;
    // Piece k (k >= 0) after the first wrap starts at firstWrap + k * period.
    for (long k = from <= firstWrap ? 0 : long((from - firstWrap) / period);; ++k) {
        const double start = firstWrap + k * period;
        if (start > to) break;
        const double a = std::max(from, start), b = std::min(to, start + period);
        if (a <= b && !visit(a, b, reentry - vx * start)) return;
    }
}

// Earliest time within the path's stretch at which the frog's box, grown by
// `marginX` and `marginY` on every side, overlaps the box; nullopt if never.
std::optional<double> firstContact(const DriftBox& box, const FrogPath& frog, float marginX,
                                   float marginY);

}  // namespace lilyhop::autopilot
