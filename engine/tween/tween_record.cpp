/*
 * Turns a tween request into concrete start values, targets and a duration, then writes the
 * interpolated values onto the scene object. beginTween must run before applyTween, because it
 * fills the mask, start and target values that applyTween reads. Both get the property from
 * placeOf, so the values captured at the start and those written later belong to the same one.
 * Colour tweens take their own path: they hold a list of colourable components, each with its own
 * start colour, in place of a single start value.
 */
#include "engine/tween/tween_record.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/core/colorable.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using Values = std::array<float, 4>;

bool driven(const Tween& t, int i) {
    return (t.mask >> i) & 1;
}

// Where the channels of a transform tween live on the object.
enum class Place { worldPosition, localPosition, localScale, worldEuler, localEuler };

// Moves by an amount use the world position even when isLocal is set, because beginTween works out
// their change as a world vector. Shakes also fall through to the world position.
Place placeOf(const TweenRequest& s) {
    switch (s.kind) {
        case TweenKind::move:
            return s.method == TweenMethod::to && s.args.isLocal ? Place::localPosition
                                                                 : Place::worldPosition;
        case TweenKind::scale:
            return Place::localScale;
        case TweenKind::rotate:
            // Turns by an amount are the same in local and world angles.
            return s.method == TweenMethod::to && !s.args.isLocal ? Place::worldEuler
                                                                  : Place::localEuler;
        case TweenKind::shake:
        case TweenKind::color:
            break;
    }
    return Place::worldPosition;
}

Values read(const SceneObject& o, Place place) {
    Vec3 v;
    switch (place) {
        case Place::worldPosition:
            v = o.position();
            break;
        case Place::localPosition:
            v = o.localPosition();
            break;
        case Place::localScale:
            v = o.localScale();
            break;
        case Place::worldEuler:
            v = o.euler();
            break;
        case Place::localEuler:
            v = o.localEuler();
            break;
    }
    // The fourth channel exists for alpha only; transforms leave it at 0.
    return {v.x, v.y, v.z, 0};
}

void write(SceneObject& o, Place place, const Values& a) {
    Vec3 v{a[0], a[1], a[2]};
    switch (place) {
        case Place::worldPosition:
            o.setPosition(v);
            break;
        case Place::localPosition:
            o.setLocalPosition(v);
            break;
        case Place::localScale:
            o.setLocalScale(v);
            break;
        case Place::worldEuler:
            o.setEuler(v);
            break;
        case Place::localEuler:
            o.setLocalEuler(v);
            break;
    }
}

float& channel(Color& c, int i) {
    switch (i) {
        case 0:
            return c.r;
        case 1:
            return c.g;
        case 2:
            return c.b;
        default:
            return c.a;
    }
}

// The change in degrees that reaches `to` from `from` the shorter way round,
// in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign of the difference and stays within 360 either way, so one correction is
    // enough. From 350 to 10 gives -340, which becomes 20; from 180 to 0 gives -180, which becomes
    // 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

void collectColorables(SceneObject& o, std::vector<ColorTarget>& out) {
    // Returning here skips the children as well.
    if (o.isBeingDestroyed()) return;
    for (const auto& c : o.components()) {
        if (c->removed()) continue;
        if (auto* colorable = dynamic_cast<Colorable*>(c.get()))
            out.push_back({o.id(), c.get(), colorable, colorable->color()});
    }
    for (SceneObject* child : o.children()) collectColorables(*child, out);
}

// Distance from start to target over the driven channels, for speeds.
float distance(const Tween& t) {
    if (t.request.kind == TweenKind::color) {
        // With several targets the one with the farthest to go sets the duration, so it moves at
        // the asked speed while the others move slower and all arrive together. With no targets
        // the distance is 0.
        float longest = 0;
        for (const ColorTarget& target : t.colors) {
            Color from = target.from;
            float sum = 0;
            for (int i = 0; i < 4; ++i) {
                if (!driven(t, i)) continue;
                float d = t.to[i] - channel(from, i);
                sum += d * d;
            }
            longest = std::max(longest, std::sqrt(sum));
        }
        return longest;
    }
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        if (!driven(t, i)) continue;
        // For shakes `to` holds the amplitude, which is the distance itself.
        float d = t.request.kind == TweenKind::shake ? t.to[i] : t.to[i] - t.from[i];
        sum += d * d;
    }
    return std::sqrt(sum);
}

// The driven value of channel i at eased progress e; `end` = the cycle is complete.
float valueAt(const Tween& t, int i, float from, float e, bool end) {
    if (e == 0) return from;
    // For a "to" tween a driven channel has a requested value, so the dereference below holds. A
    // turn from 350 to 10 runs towards 370 but is written as 10 at the end.
    if (e == 1) {
        // "To" tweens end on the value asked for (for angles, rather than the
        // equivalent angle the shorter way round led to).
        if (end && t.request.method == TweenMethod::to) return *t.request.values[i];
        return t.to[i];
    }
    return from + (t.to[i] - from) * e;
}

void applyColor(Tween& t, SceneObject& object, float t01) {
    float e = ease(t.request.args.ease, t01);
    World& world = object.world();
    for (ColorTarget& target : t.colors) {
        // The owner is resolved first because the component pointer does not keep its component
        // alive; it may be read only while the owner still exists.
        if (!world.resolve(target.owner) || target.component->removed()) continue;
        // Starting from the present colour keeps changes others made to the channels this tween
        // does not drive.
        Color c = target.colorable->color();
        for (int i = 0; i < 4; ++i)
            if (driven(t, i)) channel(c, i) = valueAt(t, i, channel(target.from, i), e, t01 >= 1);
        target.colorable->setColor(c);
    }
}

}  // namespace

void beginTween(Tween& t, SceneObject& object) {
    const TweenRequest& request = t.request;
    const auto& v = request.values;
    // A request with only x and z gives 0b0101.
    t.mask = 0;
    for (int i = 0; i < 4; ++i)
        if (v[i]) t.mask |= static_cast<std::uint8_t>(1u << i);

    if (request.kind == TweenKind::color) {
        t.colors.clear();
        collectColorables(object, t.colors);
        // Unset channels get a 0 that has no effect, since the mask is tested before a colour
        // target is used.
        for (int i = 0; i < 4; ++i) t.to[i] = v[i].value_or(0);
    } else {
        t.mask &= 0b0111;  // transforms have three axes
        t.from = read(object, placeOf(request));
        t.to = t.from;
        for (int i = 0; i < 3; ++i) {
            if (!v[i]) continue;
            float a = *v[i];
            switch (request.kind) {
                case TweenKind::move:
                    // A move by an amount stays at the start here; the block after the loop fills
                    // it in, because turning mixes x and y.
                    t.to[i] = request.method == TweenMethod::to ? a : t.from[i];
                    break;
                case TweenKind::scale:
                    // By an amount means a factor for scales: 2 by 1.5 gives 3.
                    t.to[i] = request.method == TweenMethod::to ? a : t.from[i] * a;
                    break;
                case TweenKind::rotate:
                    // By an amount means whole turns for rotations, so 0.25 adds 90 degrees.
                    t.to[i] = request.method == TweenMethod::to
                                  ? t.from[i] + shortestTurn(t.from[i], a)
                                  : t.from[i] + a * 360;
                    break;
                case TweenKind::shake:
                    t.to[i] = a;
                    break;
                case TweenKind::color:
                    break;
            }
        }
        if (request.kind == TweenKind::move && request.method == TweenMethod::by) {
            // Along the object's own axes: turned by its world angle, not scaled.
            Vec2 d = rotateDeg({v[0].value_or(0), v[1].value_or(0)}, object.euler().z);
            // Both bits are set even if one axis was asked for: on an object turned 90 degrees, a
            // request for x alone becomes a change in y.
            if (v[0] || v[1]) {
                t.mask |= 0b0011;
                t.to[0] = t.from[0] + d.x;
                t.to[1] = t.from[1] + d.y;
            }
            if (v[2]) t.to[2] = t.from[2] + *v[2];
        }
        t.offset = {};
        // The first applyTween then measures outside changes from the start values.
        t.lastWritten = t.from;
    }

    const TweenArgs& args = request.args;
    // This comes last because distance needs the mask, start and target values. Speed wins over
    // time: a distance of 6 at speed 3 lasts 2 seconds.
    if (args.speed) {
        t.duration = distance(t) / *args.speed;
    } else {
        t.duration = args.time.value_or(1.0f);
    }
}

void applyTween(Tween& t, SceneObject& object, float t01) {
    t01 = std::clamp(t01, 0.0f, 1.0f);
    if (t.request.kind == TweenKind::color) {
        applyColor(t, object, t01);
        return;
    }
    const bool shake = t.request.kind == TweenKind::shake;
    const bool additive = shake || t.request.method == TweenMethod::by;
    const Place place = placeOf(t.request);
    // Shakes ignore the ease; their amplitude falls in a straight line instead.
    const float e = shake ? 0.0f : ease(t.request.args.ease, t01);
    const float amplitude = 1 - t01;  // shakes only

    Values current = read(object, place);
    // The setters take all three axes, so undriven ones are written back as just read.
    Values out = current;
    for (int i = 0; i < 3; ++i) {
        if (!driven(t, i)) continue;
        float value;
        if (shake) {
            // Each driven axis draws a fresh number from the session's random source on each call,
            // so extra calls shift the later draws. At the end nothing is drawn and the start
            // value is used.
            value = amplitude > 0 ? t.from[i] + t.to[i] * amplitude *
                                                    object.world().session().random().real(-1, 1)
                                  : t.from[i];
        } else {
            value = valueAt(t, i, t.from[i], e, t01 >= 1);
        }
        if (!additive) {
            out[i] = value;
            continue;
        }
        // Whatever else moved the value since our last write (physics drift,
        // another tween) is kept for the rest of the tween: with no outside
        // change the offset stays 0 and the tween lands exactly on its value.
        t.offset[i] += current[i] - t.lastWritten[i];
        // If the last write left 2 and the object now reads 2.5, the offset grows by 0.5, and a
        // tween value of 3 is written as 3.5.
        out[i] = value + t.offset[i];
    }
    write(object, place, out);
    // Read back rather than copied from the output, because the object may not return exactly what
    // was set, and that difference would be counted as an outside change on the next call.
    if (additive) t.lastWritten = read(object, place);
}

}  // namespace engine
