#pragma once
// LinkNotice: the screen that shows an outside address the system could not
// open (no browser or store to hand it to, or a run that opens no links), so
// the player can type it in elsewhere. While it runs it is where the rate and
// privacy buttons send a link that did not open (outside_links.h): the address
// is written into TXT_Address, broken into lines of at most kLineLength
// characters (after the last '/' of the line's second half, else after its
// last '.'), and
// `panel` is shown. The panel carries its own MenuPanel, so it takes the keys
// while it is open; its OK button runs Close, which hides it again.
//
// Place it on an object that stays active (the panel is a child of it and
// starts hidden). Without a LinkNotice in the scene a link that did not open
// is only logged. The newest LinkNotice started is the one shown.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "engine/core/session.h"

namespace lilyhop {

class LinkNotice : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LinkNotice";
    static void describe(engine::TypeBuilder<LinkNotice>& t) {
        t.field("panel", &LinkNotice::panel);
        t.field("TXT_Address", &LinkNotice::TXT_Address);
        t.method("Close", &LinkNotice::Close);
    }

    static constexpr std::size_t kLineLength = 30;  // characters per line of the address

    engine::ObjectRef panel;        // Editor: the notice, hidden until a link fails
    engine::ObjectRef TXT_Address;  // Editor: a Text that shows the address

    // Shows `url` on the panel and opens it.
    void show(const std::string& url);
    // The OK button: hides the panel.
    void Close();

    // Shows `url` on the LinkNotice of the running scene of `session`; false if there is none.
    static bool showAddress(engine::Session& session, const std::string& url);
    // `url` broken into lines for the panel.
    static std::string wrapAddress(const std::string& url);

    void start() override;
    void onDestroy() override;
};

}  // namespace lilyhop
