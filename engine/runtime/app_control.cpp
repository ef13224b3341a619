/*
 * Holds two process-wide switches, the quit request and the permission to open links. A link
 * reaches SDL only after passing linkProblem() and then that permission, which starts off.
 */
#include "engine/runtime/app_control.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/services/url_link.h"

namespace engine {
namespace {
bool g_quit = false;
bool g_openUrls = false;

}  // namespace

void requestQuit() {
    g_quit = true;
}
bool quitRequested() {
    return g_quit;
}
void clearQuitRequest() {
    g_quit = false;
}
void setUrlOpeningEnabled(bool on) {
    g_openUrls = on;
}

bool openUrl(const std::string& url) {
    if (auto problem = linkProblem(url); !problem.empty()) {
        logEngine("refused to open link " + url + ": " + problem);
        return false;
    }
    // Checked second, so a bad link is logged as refused even in runs that open nothing.
    if (!g_openUrls) {
        logEngine("link (not opened in this run): " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        logEngine(std::string("could not open link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
