/*
 * Builds an action asset from a description, resolves the hop and pause actions by name once, and
 * hands out raw pointers to them. All constructors end in the one taking a source, which throws if
 * the map or one of its five actions is missing, so a constructed instance starts with every
 * pointer set. The asset owns what those pointers refer to; Dispose therefore clears them with it,
 * and the forwarding calls test the asset first. Listener registration relies on one fixed action
 * order shared by the pointer array, the id table and the dispatch switch.
 */
#include "game/controls/FrogCtrl.h"

#include <stdexcept>

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/input_action_library.h"
#include "game/controls/hop_bindings.h"

namespace lilyhop {
namespace {

constexpr std::string_view kMapName = "FrogControl";
constexpr std::string_view kSchemeName = "FrogCtrl";
// The position in this array is the second index of callbackIds_, so subscribing and unsubscribing
// must both walk it in the same order.
constexpr std::array<engine::ActionEvent, 3> kListenerEvents = {
    engine::ActionEvent::Started, engine::ActionEvent::Performed, engine::ActionEvent::Canceled};

// Turns a missing action into an error at construction, naming source, map and action, instead of
// a null pointer met later when a caller subscribes.
engine::InputAction* requireAction(engine::InputActionMap& map, std::string_view name,
                                   std::string_view sourceName) {
    engine::InputAction* action = map.findAction(name);
    if (!action) {
        throw std::runtime_error(std::string(sourceName) + ": action map '" + map.name() +
                                 "' has no action '" + std::string(name) + "'");
    }
    return action;
}

// The listener operation that action number `index` (map order) calls.
void callListener(FrogCtrl::IFrogControlActions& listener, std::size_t index,
                  const engine::CallbackContext& context) {
    // The cases follow the order of hopAndPauseActions(): a change there must be made here too, or
    // a key would reach the wrong handler. Index 4, pause, is taken by the default.
    switch (index) {
        case 0:
            listener.OnJump_Forward(context);
            break;
        case 1:
            listener.OnJump_Back(context);
            break;
        case 2:
            listener.OnJump_Left(context);
            break;
        case 3:
            listener.OnJump_Right(context);
            break;
        default:
            listener.OnPauseDialogue(context);
            break;
    }
}

}  // namespace

namespace {
const engine::InputActionSource& registeredSource() {
    std::shared_ptr<const engine::InputActionSource> source =
        engine::findInputActions(FrogCtrl::kAssetName);
    if (!source)
        throw std::runtime_error("input actions '" + std::string(FrogCtrl::kAssetName) +
                                 "' are not loaded (assets/input/" +
                                 std::string(FrogCtrl::kAssetName) + ".json)");
    return *source;  // the registry keeps it alive
}
}  // namespace

FrogCtrl::FrogCtrl(engine::World& world) : FrogCtrl(world, registeredSource()) {}

// The parsed description is a temporary that lives until the delegated constructor has finished,
// so that constructor can refer to its source name throughout.
FrogCtrl::FrogCtrl(engine::World& world, std::string_view json, std::string_view sourceName)
    : FrogCtrl(world, *engine::InputActionSource::parse(json, sourceName)) {}

FrogCtrl::FrogCtrl(engine::World& world, const engine::InputActionSource& source)
    : asset_(engine::InputActionAsset::fromSource(world.input(), source)) {
    asset_->followOverrides(&world.session().bindingOverrides());
    applyStoredBindings(world.session());  // the player's own keys, layered over the shipped map
    const std::string& sourceName = source.sourceName();
    // -1 marks the scheme as not looked up yet. A description without the scheme still constructs;
    // only FrogCtrlScheme() reports it.
    m_FrogCtrlSchemeIndex = -1;
    m_FrogControl = asset_->findActionMap(kMapName);
    if (!m_FrogControl) {
        throw std::runtime_error(std::string(sourceName) + ": no action map '" +
                                 std::string(kMapName) + "'");
    }
    m_FrogControl_Jump_Forward = requireAction(*m_FrogControl, "Jump_Forward", sourceName);
    m_FrogControl_Jump_Back = requireAction(*m_FrogControl, "Jump_Back", sourceName);
    m_FrogControl_Jump_Left = requireAction(*m_FrogControl, "Jump_Left", sourceName);
    m_FrogControl_Jump_Right = requireAction(*m_FrogControl, "Jump_Right", sourceName);
    m_FrogControl_PauseDialogue = requireAction(*m_FrogControl, "PauseDialogue", sourceName);
    actions_ = asset_->actions();
}

// The map and action pointers refer into the asset, so they are nulled with it rather than left
// dangling. A second call finds everything already empty and changes nothing.
void FrogCtrl::Dispose() {
    asset_.reset();
    m_FrogControl = nullptr;
    m_FrogControl_Jump_Forward = m_FrogControl_Jump_Back = m_FrogControl_Jump_Left =
        m_FrogControl_Jump_Right = m_FrogControl_PauseDialogue = nullptr;
    actions_.clear();
    // The handlers went with the actions.
    m_FrogControlActionsCallbackInterface = nullptr;
    callbackIds_ = {};
    m_FrogCtrlSchemeIndex = -1;
}

// After Dispose the result is unset, which reads the same as an asset with no mask; asset() tells
// the two apart.
std::optional<std::string> FrogCtrl::bindingMask() const {
    return asset_ ? asset_->bindingMask() : std::nullopt;
}

void FrogCtrl::setBindingMask(std::optional<std::string> group) {
    if (asset_) asset_->setBindingMask(std::move(group));
}

std::optional<std::vector<int>> FrogCtrl::devices() const {
    return asset_ ? asset_->devices() : std::nullopt;
}

void FrogCtrl::setDevices(std::optional<std::vector<int>> padIds) {
    if (asset_) asset_->setDevices(std::move(padIds));
}

std::vector<engine::ControlScheme> FrogCtrl::controlSchemes() const {
    return asset_ ? asset_->controlSchemes() : std::vector<engine::ControlScheme>{};
}

bool FrogCtrl::Contains(const engine::InputAction* action) const {
    return asset_ && asset_->contains(action);
}

void FrogCtrl::Enable() {
    if (asset_) asset_->enable();
}

void FrogCtrl::Disable() {
    if (asset_) asset_->disable();
}

const engine::ControlScheme& FrogCtrl::FrogCtrlScheme() {
    if (!asset_) throw std::runtime_error("FrogCtrl: the action asset was disposed");
    // A failed lookup leaves the index at -1, so the next call searches and throws again. The
    // check also keeps -1 from reaching the cast below, where it would become a huge index.
    if (m_FrogCtrlSchemeIndex == -1) {
        m_FrogCtrlSchemeIndex = asset_->controlSchemeIndex(kSchemeName);
        if (m_FrogCtrlSchemeIndex == -1) {
            throw std::runtime_error("FrogCtrl: asset '" + asset_->name() +
                                     "' has no control scheme '" + std::string(kSchemeName) + "'");
        }
    }
    return asset_->controlSchemes()[static_cast<std::size_t>(m_FrogCtrlSchemeIndex)];
}

// This order fixes the first index of callbackIds_ and the number passed to callListener: forward
// 0, back 1, left 2, right 3, pause 4. After Dispose all entries are null.
std::array<engine::InputAction*, 5> FrogCtrl::hopAndPauseActions() const {
    return {m_FrogControl_Jump_Forward, m_FrogControl_Jump_Back, m_FrogControl_Jump_Left,
            m_FrogControl_Jump_Right, m_FrogControl_PauseDialogue};
}

void FrogCtrl::FrogControlActions::Enable() const {
    // Acts on this one map, whereas FrogCtrl::Enable() goes through the whole asset.
    if (engine::InputActionMap* map = Get()) map->enable();
}

void FrogCtrl::FrogControlActions::Disable() const {
    if (engine::InputActionMap* map = Get()) map->disable();
}

bool FrogCtrl::FrogControlActions::enabled() const {
    engine::InputActionMap* map = Get();
    return map && map->enabled();
}

void FrogCtrl::FrogControlActions::SetCallbacks(IFrogControlActions* instance) const {
    FrogCtrl& w = *m_Wrapper;
    const auto actions = w.hopAndPauseActions();
    // The old handlers must come off while their ids are still in the table, because the loop
    // below overwrites them. Registering the same listener again thus still gives it one call per
    // event.
    if (w.m_FrogControlActionsCallbackInterface) {
        for (std::size_t a = 0; a < actions.size(); ++a) {
            if (!actions[a]) continue;
            for (std::size_t e = 0; e < kListenerEvents.size(); ++e)
                actions[a]->unsubscribe(kListenerEvents[e], w.callbackIds_[a][e]);
        }
        w.callbackIds_ = {};
    }
    w.m_FrogControlActionsCallbackInterface = instance;
    if (!instance) return;
    for (std::size_t a = 0; a < actions.size(); ++a) {
        // After Dispose every entry is null, so nothing is subscribed.
        if (!actions[a]) continue;
        for (std::size_t e = 0; e < kListenerEvents.size(); ++e) {
            // The handler keeps the listener's bare address and the action number, not the event.
            // For a = 2, started, performed and canceled all end in OnJump_Left, with ids stored
            // in callbackIds_[2][0] to [2][2].
            w.callbackIds_[a][e] = actions[a]->subscribe(
                kListenerEvents[e],
                [instance, a](const engine::CallbackContext& c) { callListener(*instance, a, c); });
        }
    }
}

}  // namespace lilyhop
