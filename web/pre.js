// The page's side of the game, run inside lilyhop.js before main(): the
// command line, the stored files, sound on the first gesture, the phone's
// screen and back gesture, and what the tests and the benchmark read.
//
// Stored files: the game keeps its preferences, leaderboard and best-run
// replays in XDG_DATA_HOME/lilyhop, here /save, an IndexedDB-backed folder
// (IDBFS). It is read once before main() and copied back right after each
// file the game writes there, each second, when the page is hidden and when
// it is left.
//
// Two tabs: only the tab that holds the "lilyhop-storage" lock (the Web
// Locks API; the first tab opened) ever writes the stored files. Another tab
// plays with what was stored when it opened and says that its scores will
// not be kept; it never writes, even after the first tab closes, since its
// copy may be older than what the first tab stored since. Reloading it (once
// the other is closed) makes it the writer. So two tabs never write over
// each other's files.
var Module = typeof Module != "undefined" ? Module : {};
(function () {
  var params = new URLSearchParams(location.search);
  var args = ["--assets", "/assets"];
  var scene = params.get("scene");  // for tests and benchmarks: start in that scene
  if (scene && /^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push("--scene", scene);
  Module.arguments = args;
  Module.canvas = document.getElementById("canvas");

  var page = (window.lilyhop = window.lilyhop || {});
  page.frameTimes = [];  // milliseconds of each frame step (simulate + draw + submit)
  page.storageOwner = false;
  var started = 0;
  Module.preMainLoop = function () { started = performance.now(); };
  Module.postMainLoop = function () {
    page.frameTimes.push(performance.now() - started);
    if (page.frameTimes.length > 20000) page.frameTimes.splice(0, 10000);
  };
  // The game's state (app/web_page.cpp), or null before it runs.
  page.state = function () {
    return page.running ? JSON.parse(Module.ccall("lilyhop_state", "string", [], [])) : null;
  };

  // The game quit: a page cannot close, so it starts again.
  page.restart = function () { page.flush(function () { location.reload(); }); };

  // ---- stored files
  // One copy at a time; a request during one makes another after it, and
  // `done` is called once a copy that began after the request has ended.
  var syncing = false, waiting = [];
  page.flush = function (done) {
    if (!page.storageOwner || typeof FS == "undefined" || !page.storageReady) {
      if (done) done();
      return;
    }
    waiting.push(done || function () {});
    if (syncing) return;
    syncing = true;
    var batch = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("lilyhop: stored files not saved: " + error);
      batch.forEach(function (f) { f(); });
      if (waiting.length) page.flush(waiting.pop());
    });
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = "/save";
    ENV.XDG_CACHE_HOME = "/cache";
    FS.mkdir("/save");
    FS.mount(IDBFS, {}, "/save");
    // A file of the player's written (closed, or put in place by a rename,
    // as the game's durable writes do) is copied out right after.
    var soon = false;
    function changed(path) {
      if (soon || typeof path != "string" || path.indexOf("/save/") != 0) return;
      soon = true;
      setTimeout(function () { soon = false; page.flush(); }, 0);
    }
    var rename = FS.rename, close = FS.close;
    FS.rename = function (from, to) { var r = rename.apply(this, arguments); changed(to); return r; };
    FS.close = function (stream) {
      var path = stream && stream.path, writing = stream && (stream.flags & 3) != 0;
      var r = close.apply(this, arguments);
      if (writing) changed(path);
      return r;
    };
    addRunDependency("lilyhop-storage");
    FS.syncfs(true, function (error) {
      if (error) console.warn("lilyhop: stored files not read: " + error);
      page.storageReady = true;
      removeRunDependency("lilyhop-storage");
    });
  });
  function takeStorage() {
    if (!navigator.locks) { page.storageOwner = true; return; }  // no locks: one writer assumed
    navigator.locks.request("lilyhop-storage", { ifAvailable: true }, function (lock) {
      if (lock) { page.storageOwner = true; page.showNotice(""); return new Promise(function () {}); }
      page.showNotice("lilyhop is open in another tab: scores from this tab are not kept.");
    });
  }
  page.showNotice = function (text) {
    var box = document.getElementById("notice");
    if (box) { box.textContent = text; box.hidden = !text; }
  };
  takeStorage();
  setInterval(function () { page.flush(); }, 1000);
  // Hidden, the game goes to the background as on a phone: its sound stops
  // at once (the browser would go on playing it), and it comes back paused.
  document.addEventListener("visibilitychange", function () {
    var hidden = document.visibilityState == "hidden";
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio) hidden ? audio.suspend() : audio.resume();
    if (page.running) Module._lilyhop_visibility(hidden ? 0 : 1);
    if (hidden) page.flush();
  });
  window.addEventListener("pagehide", function () { page.flush(); });

  // ---- first gesture: sound, fullscreen, portrait
  // Fullscreen is asked on touchend: the first touch event that lets a page
  // go fullscreen (pointerdown of a finger does not).
  function gesture(event) {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state == "suspended") audio.resume();
    if (event.type == "touchend" && !page.askedFullscreen) {
      page.askedFullscreen = true;  // once: a player who leaves it is not asked again
      var root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement) {
        root.requestFullscreen({ navigationUI: "hide" }).then(function () {
          if (screen.orientation && screen.orientation.lock)
            return screen.orientation.lock("portrait").catch(function () {});
        }).catch(function () {});
      }
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, gesture, { capture: true, passive: true });
  });

  // ---- the back gesture: a history step back is the game's back key
  history.replaceState({ lilyhop: "base" }, "");
  history.pushState({ lilyhop: "game" }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ lilyhop: "game" }, "");
    if (Module._lilyhop_back) Module._lilyhop_back();
  });

  // ---- the first drawn frame: the main loop's first call runs in the
  // animation frame after main(); this one runs right after it.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    page.running = true;
    requestAnimationFrame(function () { page.firstFrameMs = performance.now(); });
  });
})();
