// What the browser page asks of the running game (web/pre.js, the browser
// tests): a small state query and the back gesture.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/components/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/runtime/window_runner.h"

namespace {

std::string point(const engine::SceneObject* object) {
    if (!object) return "null";
    const auto p = object->position();
    char text[64];
    std::snprintf(text, sizeof text, "[%.3f, %.3f]", p.x, p.y);
    return text;
}

}  // namespace

extern "C" {

// {"scene": NAME, "frame": N, "timeScale": T, "frog": [x, y] or null,
// "camera": [x, y, halfHeight] or null}: the frog is the object tagged "Player"; positions are
// world units. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* lilyhop_state() {
    static std::string text;
    engine::World* world = engine::pageWorld();
    if (!world) return "{}";
    std::string camera = "null";
    if (engine::Camera* cam = engine::Camera::main(*world)) {
        const auto p = cam->object().position();
        char view[96];
        std::snprintf(view, sizeof view, "[%.3f, %.3f, %.3f]", p.x, p.y, cam->halfHeight);
        camera = view;
    }
    std::string scene;
    for (char c : world->sceneName())
        if (c != '"' && c != '\\') scene += c;
    text = "{\"scene\": \"" + scene + "\", \"frame\": " + std::to_string(world->frameCount()) +
           ", \"timeScale\": " + std::to_string(world->timeScale()) +
           ", \"frog\": " + point(world->findWithTag("Player")) + ", \"camera\": " + camera + "}";
    return text.c_str();
}

// The world position of the object at "Root/Child" `path`, as [x, y], or null.
EMSCRIPTEN_KEEPALIVE const char* lilyhop_find(const char* path) {
    static std::string text;
    engine::World* world = engine::pageWorld();
    text = world && path ? point(world->findByPath(path)) : "null";
    return text.c_str();
}

// The page hidden (visible = 0) or shown again: the system's background and
// foreground, as a phone's app gets them. The frame step reads them at the
// next animation frame (none run while the page is hidden), so the game
// comes back paused.
EMSCRIPTEN_KEEPALIVE void lilyhop_visibility(int visible) {
    SDL_Event e{};
    e.type = visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
}

// The Android back gesture (a history step back in the page) acts as the
// system's back key.
EMSCRIPTEN_KEEPALIVE void lilyhop_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}
}
