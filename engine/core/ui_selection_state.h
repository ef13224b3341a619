#pragma once
// The UI selection of a world (World::uiSelection()): the selected widget,
// the open panels, the back listeners, the navigation holder and the count
// of pointer presses. UiSelection (engine/components/ui_selection.h) works
// on it; two worlds select independently.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object_ref.h"

namespace engine {

struct UiSelectionState {
    ObjectRef selected;
    ObjectRef navigationHolder;  // the arrows and d-pad are its while it lives
    std::uint64_t pointerPresses = 0;

    struct OpenPanel {
        ObjectRef panel;
        ObjectRef defaultButton;
        ObjectRef backButton;  // pressed by the back input
    };
    // Bottom first; the last entry owns navigation.
    std::vector<OpenPanel> panels;
    std::vector<std::pair<int, std::function<void()>>> backListeners;
    int nextBackListener = 1;
};

}  // namespace engine
