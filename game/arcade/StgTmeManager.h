#pragma once
// StgTmeManager: the stage clock of an arcade stage. Loads the stage time into
// StgTmeManagerRecord::tmr 0.01 s after the stage starts, counts it down in
// scaled seconds while the world plays (from 2 s after the start on; the
// stage manager sets it with AppManager::isPlaying, and the clock's object
// steps WhilePlaying), shows it with hundredths in a white text and, at 10 s
// or less, in a red one, and raises AppManagerRecord::outOfTime when it
// reaches 0 ("00:00").
// Time-bonus objects raise tmr from outside; 10 s or more brings the white
// display back.
#include "engine/components/text.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class StgTmeManager : public engine::Component {
  public:
    // The arcade stage record (stage time, time out).
    CachedRecord<AppManagerRecord> stage{*this};

    // Its record, in the session (shared_state.h).
    CachedRecord<StgTmeManagerRecord> rec{*this};

    static constexpr const char* kTypeName = "StgTmeManager";
    static void describe(engine::TypeBuilder<StgTmeManager>& t) {
        t.field("Text_White", &StgTmeManager::Text_White);
        t.field("Text_Red", &StgTmeManager::Text_Red);
        t.method("setTmr", &StgTmeManager::setTmr);
        t.method("allowStart", &StgTmeManager::allowStart);
    }

    // Editor: object holding the white text widget (shown above 10 s).
    engine::ObjectRef Text_White;
    // Editor: object holding the red text widget (shown in the last 10 s).
    engine::ObjectRef Text_Red;

    // The text widget written to: the white one or the red one.
    engine::CompRef<engine::Text> thisText;
    // The countdown may run; set by allowStart, cleared at time out.
    bool couldStart = false;
    // The red display is showing.
    bool TenSecLeft = false;

    // Delayed call: tmr := AppManager::static_stgTme, written to the display.
    void setTmr();
    // Delayed call: lets the countdown run.
    void allowStart();

    void start() override;
    // Makes the clock's object step only while the world plays.
    void onCreate() override;
    void update(float dt) override;

  private:
    // Points thisText at the white or the red widget and shows only that one.
    void showDisplay(bool red);
    void write(const std::string& line);
};

}  // namespace lilyhop
