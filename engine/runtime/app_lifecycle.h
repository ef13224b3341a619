#pragma once
// What the game does when the system moves it between foreground and
// background (a phone call, the home button, the window minimised), runs
// short of memory, or ends it. The window runner calls these on SDL's
// lifecycle events; headless scripts can send the same ("app background").
//
//   background  the game hears FocusLost (the pause dialog opens in play)
//               and pending preference writes are put on disk, since a
//               system may end a background app without warning
//   foreground  the game hears FocusGained; it stays paused until the
//               player resumes
//   lowmemory   memory the allocator holds but does not use goes back to
//               the system (everything else is in use by the scene)
//   terminating pending preference writes are put on disk
namespace engine {

class Session;

void appEnterBackground(Session& session);
void appEnterForeground(Session& session);
void appLowMemory();
void appTerminating(Session& session);

}  // namespace engine
