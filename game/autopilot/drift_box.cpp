#include "game/autopilot/drift_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lilyhop::autopilot {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Span {
    double lo, hi;
};

// The times at which |c0 + c1 t| < reach, as an interval (empty when lo > hi).
Span within(double c0, double c1, double reach) {
    if (std::abs(c1) < 1e-12) {
        if (std::abs(c0) < reach) return {-kNever, kNever};
        return {kNever, -kNever};
    }
    double a = (-reach - c0) / c1, b = (reach - c0) / c1;
    return a < b ? Span{a, b} : Span{b, a};
}

}  // namespace

float DriftBox::xAt(double t) const {
    double result = x + vx * t;
    forEachPiece(t, t, [&](double, double, double base) {
        result = base + vx * t;
        return true;
    });
    return float(result);
}

std::optional<double> firstContact(const DriftBox& box, const FrogPath& frog, float marginX,
                                   float marginY) {
    const double reachX = double(frog.halfW) + box.halfW + marginX;
    const double reachY = double(frog.halfH) + box.halfH + marginY;
    // The y motion does not depend on the wrap: solve it once.
    const Span ys = within(double(frog.y) - frog.vy * frog.from - box.y, frog.vy, reachY);
    double lo0 = std::max({frog.from, ys.lo, box.validFrom}),
           hi0 = std::min({frog.to, ys.hi, box.validTo});
    if (lo0 > hi0) return std::nullopt;

    double best = kNever;
    box.forEachPiece(lo0, hi0, [&](double a, double b, double base) {
        const Span xs =
            within(double(frog.x) - frog.vx * frog.from - base, double(frog.vx) - box.vx, reachX);
        const double lo = std::max(a, xs.lo), hi = std::min(b, xs.hi);
        if (lo > hi) return true;
        best = lo;
        return false;  // pieces come in time order: this is the first contact
    });
    if (best == kNever) return std::nullopt;
    return best;
}

}  // namespace lilyhop::autopilot
