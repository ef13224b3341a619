#pragma once
// A session: what one run of the application keeps beyond a single scene.
// The application owns one session and creates its world with it; a world
// made without one owns a fresh session of its own (tests, replay checks), so
// two worlds never share a record unless they are given the same session.
//
// Records are the game's state that outlives a scene load (the arcade run's
// lives and score, the survival run's flags, ...). Each record type is a plain
// struct, made on first use with its default values:
//
//     struct ArcadeRun { int lives = 0; };
//     session.record<ArcadeRun>().lives = 3;
//
// A restart that starts over calls resetRecord<T>() (or resetRecords()):
// the record is made again from its defaults, so no field can be forgotten.
//
// Beside the records a session holds the run's own parts of the engine, each
// behind an accessor: the stored preferences, the random draws, the music and
// effects levels, the binding overrides, the platform services
// (engine/services/session_services.h: the advert slot) and the application's
// side (engine/runtime/app_state.h: its events, quit and links, the replay
// recorder, the kept best runs). They are not records:
// resetRecords() leaves them, and no dump lists them.
//
// Nothing in a session is process-wide: two sessions in two threads share
// nothing. A session is used by one thread at a time.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/random.h"
#include "engine/input/binding_overrides.h"

namespace engine {

class Preferences;
struct AppState;
struct SessionServices;

// How loud music and effects play, 0 to 1 (the player's volume settings).
struct AudioLevels {
    float music = 1, effects = 1;
};

class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session's record of type T, made with T's defaults on first use.
    template <class T>
    T& record() {
        auto it = records_.find(std::type_index(typeid(T)));
        if (it == records_.end())
            it = records_.emplace(std::type_index(typeid(T)), std::make_unique<Held<T>>()).first;
        return static_cast<Held<T>*>(it->second.get())->value;
    }
    // The record of type T if it was made, else nullptr.
    template <class T>
    T* findRecord() const {
        auto it = records_.find(std::type_index(typeid(T)));
        return it == records_.end() ? nullptr : &static_cast<Held<T>*>(it->second.get())->value;
    }
    // Makes the record of type T again from its defaults.
    template <class T>
    T& resetRecord() {
        records_.erase(std::type_index(typeid(T)));
        return record<T>();
    }
    // Drops every record (each is made again from its defaults on next use).
    void resetRecords() { records_.clear(); }

    // The run's random draws (seeded by the runner as the run begins).
    Random& random() { return random_; }

    // The stored preferences of the run: the table given to setPreferences
    // (the application's, a replay's copy), else an in-memory table of the
    // session's own. setPreferences(nullptr) goes back to that one.
    Preferences& preferences();
    void setPreferences(Preferences* prefs);

    AudioLevels& audioLevels() { return audioLevels_; }

    // The player's rebound controls (binding_overrides.h): the game's action
    // assets follow this table.
    BindingOverrides& bindingOverrides() { return bindingOverrides_; }

    // The application's side of the run (defined in engine/runtime).
    AppState& app();
    // The platform services of the run (defined in engine/services).
    SessionServices& services();

  private:
    // The parts of higher layers, made on first use and kept for the
    // session's life (their accessors are defined in those layers).
    template <class T>
    T& part() {
        auto it = parts_.find(std::type_index(typeid(T)));
        if (it == parts_.end())
            it = parts_.emplace(std::type_index(typeid(T)), std::make_unique<Held<T>>()).first;
        return static_cast<Held<T>*>(it->second.get())->value;
    }

    struct HeldBase {
        virtual ~HeldBase() = default;
    };
    template <class T>
    struct Held : HeldBase {
        T value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<HeldBase>> records_;
    Random random_;
    AudioLevels audioLevels_;
    BindingOverrides bindingOverrides_;
    Preferences* preferences_ = nullptr;
    std::unique_ptr<Preferences> ownPreferences_;
    std::unordered_map<std::type_index, std::unique_ptr<HeldBase>> parts_;
};

}  // namespace engine
