#pragma once
// Flags of the platform-hopping test mode that the arcade frog (FrgMain with
// isSurvFrg) reads and writes. The test mode's components (Surv_AppManager,
// ObjGen in game/survival) own them; all reach them through the session
// (`session().record<ObjGenRecord>()`), so both frogs share the same fields.
// False when the session starts, kept across scene loads.

namespace lilyhop {

// The test mode's playing flag: while true the frog may hop there.
struct Surv_AppManagerRecord {
    bool isPlaying = false;
};

// The test mode's row request: set by a forward hop, the row generator adds one row.
struct ObjGenRecord {
    bool genNewRw = false;
};

}  // namespace lilyhop
