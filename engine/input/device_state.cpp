/*
 * Tracks held controls and the current frame's presses as sets of names. Key and button changes go
 * through setHeld, which filters out those that change nothing; a real press is also recorded in a
 * frame set. beginFrame empties the frame sets but leaves held state alone, so it belongs before
 * the frame's events are applied.
 */
#include "engine/input/device_state.h"

namespace engine {
namespace {

using NameSet = std::set<std::string, std::less<>>;

// Sets or clears `name` in `held`; returns true if that changed anything.
bool setHeld(NameSet& held, std::string_view name, bool down) {
    const auto it = held.find(name);
    // A press of a held name or a release of one not held stops here. Past this line a release has
    // a valid iterator, which erase needs.
    if (down == (it != held.end())) return false;
    if (down) {
        held.emplace(name);
    } else {
        held.erase(it);
    }
    return true;
}

}  // namespace

void DeviceState::beginFrame() {
    keysPressed_.clear();
    padButtonsPressed_.clear();
}

bool DeviceState::applyKey(std::string_view control, bool down) {
    if (!setHeld(keysHeld_, control, down)) return false;
    // A release does not remove this record, so a key that goes down and up within one frame still
    // counts as pressed.
    if (down) keysPressed_.emplace(control);
    return true;
}

bool DeviceState::applyPadButton(int padId, std::string_view control, bool down) {
    const auto pad = pads_.find(padId);
    if (pad == pads_.end()) return false;
    if (!setHeld(pad->second.held, control, down)) return false;
    // Recorded without the pad id, so the entry lasts until the next frame even if the pad is
    // removed.
    if (down) padButtonsPressed_.emplace(control);
    return true;
}

void DeviceState::addPad(int padId, std::string family) {
    // Replaces an existing pad of the same id, dropping its held buttons without reporting their
    // release.
    pads_[padId] = Pad{std::move(family), {}};
}

void DeviceState::removePad(int padId) {
    pads_.erase(padId);
}

std::optional<std::string> DeviceState::padFamily(int padId) const {
    const auto pad = pads_.find(padId);
    if (pad == pads_.end()) return std::nullopt;
    return pad->second.family;
}

std::vector<std::string> DeviceState::heldButtons(int padId) const {
    const auto pad = pads_.find(padId);
    if (pad == pads_.end()) return {};
    return {pad->second.held.begin(), pad->second.held.end()};
}

bool DeviceState::keyHeld(std::string_view control) const {
    return keysHeld_.contains(control);
}

bool DeviceState::keyPressedThisFrame(std::string_view control) const {
    return keysPressed_.contains(control);
}

bool DeviceState::padButtonHeld(int padId, std::string_view control) const {
    const auto pad = pads_.find(padId);
    return pad != pads_.end() && pad->second.held.contains(control);
}

bool DeviceState::anyPadPressedThisFrame(std::string_view control) const {
    return padButtonsPressed_.contains(control);
}

void DeviceState::clear() {
    keysHeld_.clear();
    keysPressed_.clear();
    pads_.clear();
    padButtonsPressed_.clear();
}

}  // namespace engine
