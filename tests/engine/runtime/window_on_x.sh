#!/bin/sh
# Plays the game in a window on the X server of $DISPLAY (run under
# xvfb-run) and reports where the window is and what the screen shows, at
# the start and after each F11; says why when the window never shows.
# Usage: window_on_x.sh LILYHOP OUT_DIR WM(none|openbox) [GAME OPTIONS...]
# Prints "STEP X Y W H" per step and writes OUT_DIR/STEP.xwd.
set -eu
game="$1" out="$2" wm="$3"
shift 3
if [ "$wm" = openbox ]; then
    openbox >/dev/null 2>&1 &
    # Ready once it has set the desktop's work area (after its own check
    # window, when it manages new windows).
    for _ in $(seq 100); do
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break
        sleep 0.1
    done
fi
SDL_AUDIODRIVER=dummy LILYHOP_WINDOW_SECONDS=30 "$game" --mute "$@" >"$out/game.log" 2>&1 &
pid=$!
# A sanitizer build on a loaded machine can take long to open its window:
# wait up to two minutes, unless the game has ended.
shown=no
for _ in $(seq 1200); do
    if xwininfo -name lilyhop 2>/dev/null | grep -q IsViewable; then
        shown=yes
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ "$shown" = no ]; then
    if kill -0 "$pid" 2>/dev/null; then
        echo "no window after 120 s; the game's log:"
        kill "$pid" 2>/dev/null || true
    else
        wait "$pid" && code=0 || code=$?
        echo "the game ended with $code before its window showed; its log:"
    fi
    cat "$out/game.log"
    exit 1
fi
sleep 2  # the first scene loads
step() {
    sleep 1.5  # the window manager and the game settle
    xwininfo -name lilyhop | awk -v s="$1" '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print s, x, y, w, h}'
    xwd -root -silent >"$out/$1.xwd"
}
step start
screen="$(xdotool getdisplaygeometry)"
xdotool mousemove "$(( ${screen% *} / 2 ))" "$(( ${screen#* } / 2 ))"
press() {
    xdotool windowfocus --sync "$(xdotool search --name '^lilyhop$' | head -1)" 2>/dev/null || true
    xdotool key "$1"
}
press F11
step first
press F11
step second
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
