#pragma once
// VolumeSetting: one volume row of the options panel. It sits on a Slider
// (0..100) that shows the stored volume of its family, and a Text shows the
// percentage. Louder and Quieter, bound to the row's + and - buttons, step the
// volume by 10 % and store it (sound_levels.h), so it works with every input.
#include "engine/components/slider.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class VolumeSetting : public engine::Component {
  public:
    static constexpr const char* kTypeName = "VolumeSetting";
    static void describe(engine::TypeBuilder<VolumeSetting>& t) {
        t.field("music", &VolumeSetting::music);
        t.field("bar", &VolumeSetting::bar);
        t.field("percent", &VolumeSetting::percent);
        t.method("Louder", &VolumeSetting::Louder);
        t.method("Quieter", &VolumeSetting::Quieter);
    }

    static constexpr int kStep = 10;

    bool music = true;                    // Editor: music (true) or effects (false)
    engine::CompRef<engine::Slider> bar;  // Editor: shows the volume, 0..100
    engine::ObjectRef percent;            // Editor: a Text showing "70%"

    void Louder();
    void Quieter();
    // Shows the stored volume.
    void refresh();

    void onEnable() override;

  private:
    void step(int by);
};

}  // namespace lilyhop
