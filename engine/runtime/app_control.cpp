#include "engine/runtime/app_control.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/core/session.h"
#include "engine/runtime/app_state.h"
#include "engine/services/url_link.h"

namespace engine {
namespace {
#if defined(__linux__) && !defined(__ANDROID__)
// Whether an executable file of that name is in one of PATH's folders.
bool programOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest = path;
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        if (!folder.empty()) {
            const std::string file = folder + "/" + name;
            struct stat st;
            if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                ::access(file.c_str(), X_OK) == 0)
                return true;
        }
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}
#endif

}  // namespace

void requestQuit(Session& session) {
    session.app().quit = true;
}
bool quitRequested(Session& session) {
    return session.app().quit;
}
void clearQuitRequest(Session& session) {
    session.app().quit = false;
}
void setUrlOpeningEnabled(Session& session, bool on) {
    session.app().openUrls = on;
}

bool openUrl(Session& session, const std::string& url) {
    if (auto problem = linkProblem(url); !problem.empty()) {
        logEngine("refused to open link " + url + ": " + problem);
        return false;
    }
    if (!session.app().openUrls) {
        logEngine("link (not opened in this run): " + url);
        return false;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL hands the link to xdg-open and reports success once it has started
    // a process, even when there is no such program: look for it first.
    if (!programOnPath("xdg-open")) {
        logEngine("could not open link: no xdg-open on PATH to hand it to");
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        logEngine(std::string("could not open link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
