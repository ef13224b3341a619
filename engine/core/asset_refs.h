#pragma once
// Editor-field references to assets: templates (object blueprints), sprites
// and sounds. Each keeps its asset name (for dumps and error messages) and a
// pointer that the loader fills; a reference with no name is "none".
#include <string>

namespace engine {

struct Blueprint;
struct Sprite;
struct AudioClip;

struct TemplateRef {
    std::string name;
    const Blueprint* blueprint = nullptr;
    explicit operator bool() const { return blueprint != nullptr; }
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) {
        return a.blueprint == b.blueprint;
    }
};

struct SpriteRef {
    std::string name;
    const Sprite* sprite = nullptr;
    explicit operator bool() const { return sprite != nullptr; }
    friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.sprite == b.sprite; }
};

struct SoundRef {
    std::string name;
    const AudioClip* clip = nullptr;
    explicit operator bool() const { return clip != nullptr; }
    friend bool operator==(const SoundRef& a, const SoundRef& b) { return a.clip == b.clip; }
};

}  // namespace engine
