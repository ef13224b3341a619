# Entry points for a fresh Debian machine:
#   make play   installs what the game needs and is missing, builds and starts
#               the game (no tests: GoogleTest and the test tools stay out)
#   make test   installs what is missing (also the test and fuzz tools), builds
#               and runs the whole test suite,
#               checks the desktop package, runs the suite once more in a
#               build with the address and undefined-behaviour sanitizers,
#               then runs each fuzz target for FUZZ_SECONDS in a clang build
#               (when clang is present)
#   make fuzz   only the fuzz runs; FUZZ_SECONDS=600 for a long one
JOBS ?= $(shell nproc)
# What the game needs to build, and what the tests, checks and fuzz runs add.
GAME_PACKAGES = build-essential cmake pkg-config libsdl2-dev libbox2d-dev nlohmann-json3-dev libpng-dev zlib1g-dev \
  libx11-dev libcpp-httplib-dev
# Building Box2D from Debian's source package (scripts/debian-source).
SOURCE_PACKAGES = dpkg-dev patch
GAME_PACKAGES += $(SOURCE_PACKAGES)
TEST_PACKAGES = googletest libgtest-dev desktop-file-utils appstream clang libclang-rt-14-dev clang-format \
  xvfb x11-utils x11-apps xdotool openbox
# The leaderboard service (board/) and its tests: never needed by the game
# (its HTTP library, cpp-httplib, is among the game's: the online board client).
BOARD_PACKAGES = libhiredis-dev libssl-dev redis-server python3
TEST_PACKAGES += $(BOARD_PACKAGES)
PACKAGES = $(GAME_PACKAGES) $(TEST_PACKAGES)
# The browser build and its tests (make web, make test-web).
WEB_PACKAGES = emscripten node-acorn nlohmann-json3-dev python3 chromium dpkg-dev patch
WEB_PORT ?= 8080
FUZZ_SECONDS ?= 45
FUZZ_TARGETS = fuzz_prefs fuzz_scene fuzz_input_actions fuzz_script fuzz_replay fuzz_local_board \
  fuzz_pad_mappings fuzz_bindings fuzz_settings fuzz_board_answer

.PHONY: board-serve bench-board deps deps-game build build-game play test test-plain test-sanitize test-package test-format test-globals fuzz bench bench-compare print-test-packages clean \
  web-deps web web-play test-web bench-web

# Installs the missing ones of $(1).
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; fi; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

deps-game:
	$(call install_missing,$(GAME_PACKAGES))

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLILYHOP_TESTS=ON
	cmake --build build -j $(JOBS)

# The game alone: no tests, so no GoogleTest and no test tools.
build-game: deps-game
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLILYHOP_TESTS=OFF -DLILYHOP_BOARD=OFF
	cmake --build build -j $(JOBS) --target lilyhop

play: build-game
	./build/lilyhop

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLILYHOP_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_system_libs.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz

# The fuzz targets side by side, in a clang build with the sanitizers and
# clang's conversion checks; skipped (with a note) when clang is missing.
fuzz: deps
	@if command -v clang++ >/dev/null 2>&1; then \
	  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DLILYHOP_SANITIZE=ON -DLILYHOP_FUZZ=ON && \
	  cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS) && \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ./fuzz/run.sh build-fuzz $(FUZZ_SECONDS); \
	else echo "clang++ not found: fuzz runs skipped"; fi

test-format: deps
	./scripts/check-format

test-package: build
	./scripts/check-package build

# No writable data in engine/ and game/ but what scripts/globals-allowed.txt
# lists. Read from a build without link-time optimisation: LTO objects carry
# no symbol table of their own.
test-globals: deps
	cmake -S . -B build-globals -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLILYHOP_LTO=OFF -DLILYHOP_TESTS=OFF -DLILYHOP_BOARD=OFF
	cmake --build build-globals -j $(JOBS) --target lilyhop_game
	./scripts/check-globals --build build-globals --game

test: test-format test-globals test-plain test-package test-sanitize test-web

# The browser build: build-web/ is the whole site.
web-deps:
	@missing=""; for p in $(WEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; fi \
	  || { echo "web: could not install$$missing"; exit 1; }; \
	fi

web: web-deps
	JOBS=$(JOBS) ./scripts/build-web build-web

web-play: web
	@echo "lilyhop is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server --bind 127.0.0.1 --directory build-web $(WEB_PORT)

# The browser tests and the budgets, in Debian's chromium (never a
# downloaded browser).
tests/web/node_modules/.package-lock.json: tests/web/package-lock.json
	cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund

test-web: web tests/web/node_modules/.package-lock.json
	@command -v chromium >/dev/null 2>&1 || { echo "test-web: chromium not found on PATH (install Debian's chromium)"; exit 1; }
	cd tests/web && LILYHOP_SITE=$(CURDIR)/build-web node --test --test-concurrency=1

bench-web: web tests/web/node_modules/.package-lock.json
	LILYHOP_SITE=$(CURDIR)/build-web node tests/web/bench.mjs

bench: build
	./build/bench_busy_lanes
	./build/bench_busy_lanes 5 inputs
	./build/bench_busy_lanes 5 record
	./build/bench_busy_lanes_box2d
	./build/bench_render_stage

# Busy lanes against bare Box2D in interleaved rounds, and the launch time.
bench-compare: build
	./scripts/compare_busy_lanes.py
	./scripts/measure_startup.py

print-test-packages:
	@echo $(TEST_PACKAGES)

clean:
	rm -rf build build-sanitize build-fuzz build-web

# The leaderboard service on this machine: Redis and lilyhop-board on
# loopback, as the user running make (never root), data in BOARD_DATA.
BOARD_DATA ?= $(HOME)/.local/share/lilyhop-board
BOARD_PORT ?= 8470
board-serve: build
	python3 scripts/board_serve.py --data $(BOARD_DATA) --port $(BOARD_PORT)

# The service's figures: verified runs per second, board reads, a bounded load run.
bench-board: build
	python3 scripts/board_bench.py
