#pragma once
// PingPongScale: after `delay` seconds (scalePingPong, a delayed call) its
// object scales by (xScale, yScale) over `speed` seconds and back again,
// linear, without end: a steady pulse.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class PingPongScale : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PingPongScale";
    static void describe(engine::TypeBuilder<PingPongScale>& t) {
        t.field("xScale", &PingPongScale::xScale);
        t.field("yScale", &PingPongScale::yScale);
        t.field("speed", &PingPongScale::speed);
        t.field("delay", &PingPongScale::delay);
        t.method("scalePingPong", &PingPongScale::scalePingPong);
    }

    float xScale = 1;  // editor: x scale factor at the far end of the pulse
    float yScale = 1;  // editor: y scale factor at the far end of the pulse
    float speed = 1;   // editor: seconds of one half of the pulse (there or back)
    float delay = 0;   // editor: seconds before the pulse starts

    // Starts the endless pulse (delayed call).
    void scalePingPong();

    void start() override;
};

}  // namespace lilyhop
