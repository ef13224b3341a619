#pragma once
// Events of one world. Components post events while the world steps (in
// update, physicsStep, contact calls or delayed calls); the world delivers
// them at one fixed point of its frame: after the per-frame update pass and
// before the delayed calls (see World::frame). Each event goes to the
// handlers subscribed to its type at that moment, in subscription order;
// events of one type are delivered in the order they were posted, types in
// the order they were first used. An event posted by a handler is delivered
// in the same delivery pass. Events nobody listens for are dropped there, so
// nothing piles up.
//
//     world.events().subscribe<ScoreChanged>(*this, [this](const ScoreChanged& e) { ... });
//     world().events().post(ScoreChanged{120});
//
// A handler runs only while its component is enabled on an active object
// (as update() does); a destroyed component's handlers are dropped with it.
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;

class WorldEvents {
  public:
    template <class E>
    void post(E event) {
        channel<E>().queue.push_back(std::move(event));
        queued_ = true;
    }
    // Subscribes `component` to events of type E (one handler per component
    // and type: subscribing again replaces the handler).
    template <class E>
    void subscribe(Component& component, std::function<void(const E&)> handler) {
        auto& subs = channel<E>().subs;
        for (auto& s : subs)
            if (s.component == &component) {
                s.handler = std::move(handler);
                return;
            }
        subs.push_back({&component, std::move(handler)});
        markSubscribed(component);
    }
    template <class E>
    void unsubscribe(Component& component) {
        std::erase_if(channel<E>().subs, [&](const auto& s) { return s.component == &component; });
    }
    // Events of type E posted and not yet delivered.
    template <class E>
    std::size_t queuedCount() const {
        for (const auto& [type, ch] : channels_)
            if (type == std::type_index(typeid(E)))
                return static_cast<const Channel<E>&>(*ch).queue.size();
        return 0;
    }

    // Delivers every queued event (World::frame calls it at its fixed point).
    void deliver();
    // Drops every handler of a component (its object is being freed).
    void drop(const Component& component);

  private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
        virtual bool deliverQueued() = 0;  // false when nothing was queued
        virtual void drop(const Component& component) = 0;
    };
    template <class E>
    struct Channel : ChannelBase {
        struct Sub {
            Component* component;
            std::function<void(const E&)> handler;
        };
        std::vector<E> queue;
        std::vector<Sub> subs;
        bool deliverQueued() override {
            if (queue.empty()) return false;
            std::vector<E> batch;
            batch.swap(queue);
            for (const E& e : batch)
                for (std::size_t i = 0; i < subs.size(); ++i) {
                    if (!handles(*subs[i].component)) continue;
                    auto handler = subs[i].handler;  // the handler may unsubscribe itself
                    handler(e);
                }
            return true;
        }
        void drop(const Component& component) override {
            std::erase_if(subs, [&](const Sub& s) { return s.component == &component; });
        }
    };
    template <class E>
    Channel<E>& channel() {
        for (auto& [type, ch] : channels_)
            if (type == std::type_index(typeid(E))) return static_cast<Channel<E>&>(*ch);
        channels_.emplace_back(std::type_index(typeid(E)), std::make_unique<Channel<E>>());
        return static_cast<Channel<E>&>(*channels_.back().second);
    }
    static bool handles(const Component& component);
    static void markSubscribed(Component& component);

    std::vector<std::pair<std::type_index, std::unique_ptr<ChannelBase>>> channels_;
    bool queued_ = false;
};

}  // namespace engine
