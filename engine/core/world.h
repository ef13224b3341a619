#pragma once
// The world: every live scene object, the clock, delayed calls, the systems,
// its events and the scene in play. A world belongs to a session (session.h),
// which holds what outlives a scene. Nothing reads a global world: handles
// name their world (object_ref.h), and code that has no object at hand is
// given the world it works on; several worlds can live, and step on separate
// threads, at once.
//
// Order of work within one frame (World::frame):
//   1. input events: the input system applies queued device events and raises
//      action events (they arrive even while the time scale is 0);
//   2. the clock advances by the scaled frame time (frame time x time scale);
//   3. start pass: start() of components not yet started;
//   4. physics: for every 0.02 s of scaled time accumulated, one fixed step:
//      components' physicsStep() (by process mode, as update), then systems (the physics system
//      steps the bodies and then calls the contact hooks);
//   5. start pass again (for components created by contact calls);
//   6. per-frame steps: update(dt) of every started, enabled, active component
//      whose object's process mode steps now (see ProcessMode);
//   6b. events posted so far in the frame are delivered (WorldEvents);
//   7. delayed calls that are due (none while the time scale is 0);
//   8. late systems with the scaled frame time (tweens);
//   9. destruction of the objects marked during the frame (onDestroy, free);
//  10. a requested scene load.
// Objects and components created during a frame get their start() and first
// update() in the next start pass and per-frame pass that reach them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/render_context.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/ui_selection_state.h"
#include "engine/core/world_events.h"
#include "engine/core/world_system.h"
#include "engine/input/gesture_hub.h"
#include "engine/input/input_system.h"

namespace engine {

struct MethodInfo;

class World {
  public:
    // Fixed physics step in seconds of scaled time.
    static constexpr float kPhysicsStep = 0.02f;

    // A world with a session of its own.
    World();
    // A world in the application's session (which must outlive the world).
    explicit World(Session& session);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The session this world belongs to: the records, services and
    // preferences of the run (see session.h).
    Session& session() const { return *session_; }

    // Events posted during the frame, delivered after the update pass.
    WorldEvents& events() { return events_; }

    // The world's input: devices, queued transitions, action assets and raw
    // listeners (input_system.h); World::frame updates it first.
    InputSystem& input() { return input_; }
    const InputSystem& input() const { return input_; }
    // Where the world's touch gestures go (gesture_hub.h).
    GestureHub& gestures() { return gestures_; }

    // What drawing this world needs: its drawables, cameras, canvases, view
    // size and font (render_context.h).
    RenderContext& render() { return render_; }
    const RenderContext& render() const { return render_; }

    // The selected widget, open panels and back listeners (ui_selection.h).
    UiSelectionState& uiSelection() { return uiSelection_; }
    const UiSelectionState& uiSelection() const { return uiSelection_; }

    // ---- what steps (see ProcessMode in scene_object.h)
    // Playing: a run is live (the mode's manager says so). Paused: the pause
    // dialog holds the game. Objects that run WhilePlaying step only when
    // playing and not paused; WhilePaused only when paused; Always always.
    bool playing() const { return playing_; }
    void setPlaying(bool on) { playing_ = on; }
    bool paused() const { return paused_; }
    void setPaused(bool on) { paused_ = on; }
    // Whether components of an object in this process mode step now.
    bool steps(ProcessMode effective) const {
        switch (effective) {
            case ProcessMode::WhilePlaying:
                return playing_ && !paused_;
            case ProcessMode::WhilePaused:
                return paused_;
            default:
                return true;
        }
    }

    // ---- objects
    // Creates an active object (a root when parent is null).
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    // Marks the object and its descendants for destruction: from now on they are
    // missing to handles, lookups and calls; they are freed at the end of the frame.
    void destroy(SceneObject* object);
    // The object of a handle, or nullptr when gone or marked for destruction.
    SceneObject* resolve(ObjectId id) const;
    // First live object with the tag (in creation order), or nullptr.
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // A live object by "Root/Child" path of names; nullptr if none.
    SceneObject* findByPath(std::string_view path) const;
    std::vector<SceneObject*> roots() const;
    // Calls fn for every live object, parents before children.
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;
    std::size_t objectCount() const { return liveObjects_; }
    // Keeps the object's tree across scene loads (it becomes a root).
    void keepAcrossLoads(SceneObject* object);

    // ---- time
    float deltaTime() const { return deltaTime_; }  // scaled seconds of this frame
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }  // scaled seconds since the world began
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    // 0 freezes delayed calls, tweens, frame-time clocks and physics.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int frameRateTarget() const { return frameRateTarget_; }
    void setFrameRateTarget(int fps) { frameRateTarget_ = fps > 0 ? fps : 60; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsSteps_; }

    // Runs one frame of unscaledDt seconds (see the order above).
    void frame(float unscaledDt);

    // ---- delayed calls
    // Queues `method` of `component` to run after `delaySeconds` of scaled
    // time. A call that repeats the one scheduled just before it (same
    // component, method and due time, nothing scheduled in between) is
    // counted on that entry instead of queued again: it would have run right
    // after it anyway. So while time stands still (paused), pressing a key
    // that schedules a call every press keeps memory flat.
    void schedule(Component& component, const MethodInfo& method, float delaySeconds);
    // Pending queue entries (repeats folded into one entry count once).
    std::size_t pendingCallCount() const { return calls_.size(); }

    // ---- scenes
    // Loads a scene by name: a function set by the data layer compiles the
    // scene (throwing on a broken file), unloads the current one and builds it.
    using SceneLoader = std::function<void(World&, const std::string& name)>;
    void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    const SceneLoader& sceneLoader() const { return sceneLoader_; }
    // Loads the scene at the end of the current frame. A scene that fails to
    // load is reported and the current scene goes on.
    void requestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
    // Loads now (outside a frame); throws what the loader throws.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    void setSceneName(std::string name) { sceneName_ = std::move(name); }
    // Destroys every object not kept across loads, at once, and drops their calls.
    void unloadScene();

    // ---- systems
    WorldSystem* addSystem(std::unique_ptr<WorldSystem> system);
    template <class T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // ---- construction of many objects at once (blueprints): hooks of objects
    // created while constructing run when the outermost construction ends.
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction(const std::vector<SceneObject*>& created);
    bool constructing() const { return constructionDepth_ > 0; }

    // ---- trace of notable events (scene loads, copies), for the headless runner.
    using TraceSink = std::function<void(const std::string& event)>;
    void setTraceSink(TraceSink sink) { trace_ = std::move(sink); }
    void trace(const std::string& event) const {
        if (trace_) trace_(event);
    }

    // Brings a component's hooks in line with its state (internal; used by
    // SceneObject and Component).
    void syncComponent(Component& component);

  private:
    friend class SceneObject;
    struct Slot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 1;
    };
    struct Call {
        double due;
        std::uint64_t seq;
        ObjectId object;
        Component* component;
        const MethodInfo* method;
        bool operator>(const Call& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };

    void startPass();
    void updatePass(float dt);
    void physicsPass(float dt);
    void callPass();
    void destructionPass();
    void freeObject(SceneObject* object);
    void registerComponent(Component* component);
    void queueToStart(Component& component);
    // Heap order of the start queue: the earliest created on top.
    static bool laterCreated(const Component* a, const Component* b);
    // Inserts a component into a list kept in creation order.
    static void insertByCreation(std::vector<Component*>& list, Component* c);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<SceneObject*> rootsInOrder_;
    // Every component, in creation order.
    std::vector<Component*> components_;
    // Components that became enabled on an active object and have not
    // started: a heap, earliest created first. Those that never become live
    // (on panels never shown) are never walked.
    std::vector<Component*> startQueue_;
    std::uint64_t nextSerial_ = 0;
    // Started components with an update() or physicsStep() of their own, in
    // creation order.
    std::vector<Component*> updaters_;
    std::vector<Component*> physicsSteppers_;
    std::vector<SceneObject*> dying_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;  // freed at the end of the pass
    std::size_t liveObjects_ = 0;
    bool componentsDirty_ = false;

    std::priority_queue<Call, std::vector<Call>, std::greater<>> calls_;
    std::uint64_t callSeq_ = 0;
    // The call scheduled last, while it is still queued and may take repeats.
    std::optional<Call> lastCall_;
    // Extra runs of queued calls that took repeats, by seq.
    std::unordered_map<std::uint64_t, std::uint64_t> repeats_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, physicsAccumulator_ = 0;
    int frameRateTarget_ = 60;
    std::uint64_t frameCount_ = 0, physicsSteps_ = 0;
    int constructionDepth_ = 0;

    SceneLoader sceneLoader_;
    std::string pendingScene_, sceneName_;
    TraceSink trace_;
    WorldEvents events_;
    bool playing_ = false, paused_ = false;
    std::size_t gatedObjects_ = 0;  // live objects whose effective process mode is not Always
    std::unique_ptr<Session> ownSession_;  // when made without one
    Session* session_ = nullptr;
    // What the layers above the core keep per world: drawing, selection, input.
    RenderContext render_;
    UiSelectionState uiSelection_;
    GestureHub gestures_;
    InputSystem input_;
};

}  // namespace engine
