/*
 * Keeps one notice per session and shows an unopened address on it. start puts the component into
 * a session record, which is how the static showAddress, given only a session, reaches it;
 * onDestroy takes it out again. The address goes through wrapAddress before it reaches the text,
 * and the panel is opened last.
 */
#include "game/services/LinkNotice.h"

#include "engine/components/text.h"
#include "engine/core/scene_object.h"

namespace lilyhop {
namespace {

// The notice of the running scene (the last one started).
struct CurrentLinkNotice {
    engine::CompRef<LinkNotice> notice;
};

engine::CompRef<LinkNotice>& currentNotice(engine::Session& session) {
    return session.record<CurrentLinkNotice>().notice;
}

}  // namespace

void LinkNotice::start() {
    if (engine::SceneObject* p = panel.get()) p->setActive(false);
    currentNotice(session()) = engine::CompRef<LinkNotice>(this);
}

void LinkNotice::onDestroy() {
    // A newer notice may have registered before this one is destroyed; its entry must stay.
    if (currentNotice(session()).object() == engine::ObjectRef(&object()))
        currentNotice(session()) = {};
}

bool LinkNotice::showAddress(engine::Session& session, const std::string& url) {
    LinkNotice* notice = currentNotice(session).get();
    if (!notice) return false;
    notice->show(url);
    return true;
}

std::string LinkNotice::wrapAddress(const std::string& url) {
    std::string out;
    std::size_t at = 0;
    // Each cut lies between 16 and 30, so the loop moves on. A 40-character address whose last '/'
    // in the window is at index 19 gives two lines of 20.
    while (url.size() - at > kLineLength) {
        // Break after the last '/' in the second half of the line, else after
        // its last '.', else at its end.
        std::size_t cut = kLineLength;
        for (char mark : {'/', '.'}) {
            const std::size_t found = url.rfind(mark, at + kLineLength - 1);
            if (found != std::string::npos && found >= at + kLineLength / 2) {
                cut = found + 1 - at;
                break;
            }
        }
        out += url.substr(at, cut) + "\n";
        at += cut;
    }
    return out + url.substr(at);
}

void LinkNotice::show(const std::string& url) {
    if (engine::SceneObject* address = TXT_Address.get())
        if (auto* text = address->getComponent<engine::Text>()) text->text = wrapAddress(url);
    if (engine::SceneObject* p = panel.get()) p->setActive(true);
}

void LinkNotice::Close() {
    if (engine::SceneObject* p = panel.get()) p->setActive(false);
}

}  // namespace lilyhop
