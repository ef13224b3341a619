#pragma once
// A component's handle on one record of its world's session: looked up on
// first use and kept, so a component that reads the record every frame does
// no lookup per frame. Declared as a member and called like a function:
//
//     CachedRecord<AppManagerRecord> rec{*this};
//     if (rec().isPlaying) ...
//
// A record keeps its address for the life of its session (records are reset
// by assigning their defaults), so the kept pointer stays valid.
#include "engine/core/component.h"
#include "engine/core/session.h"

namespace lilyhop {

template <class R>
class CachedRecord {
  public:
    explicit CachedRecord(const engine::Component& owner) : owner_(&owner) {}
    CachedRecord(const CachedRecord&) = delete;
    CachedRecord& operator=(const CachedRecord&) = delete;

    R& operator()() const {
        if (!record_) record_ = &owner_->session().template record<R>();
        return *record_;
    }

  private:
    const engine::Component* owner_;
    mutable R* record_ = nullptr;
};

}  // namespace lilyhop
