# Entry points for a fresh Debian machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs the whole test suite,
#               checks the desktop package, runs the suite once more in a
#               build with the address and undefined-behaviour sanitizers,
#               then runs each fuzz target for FUZZ_SECONDS in a clang build
#               (when clang is present)
#   make fuzz   only the fuzz runs; FUZZ_SECONDS=600 for a long one
JOBS ?= $(shell nproc)
PACKAGES = build-essential cmake pkg-config libsdl2-dev libbox2d-dev nlohmann-json3-dev googletest libgtest-dev libpng-dev \
  desktop-file-utils appstream clang libclang-rt-14-dev clang-format
FUZZ_SECONDS ?= 45
FUZZ_TARGETS = fuzz_prefs fuzz_scene fuzz_input_actions fuzz_script fuzz_replay fuzz_local_board \
  fuzz_pad_mappings fuzz_bindings fuzz_settings

.PHONY: deps build play test test-plain test-sanitize test-package test-format fuzz bench bench-compare clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; fi; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

play: build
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

test: test-format test-plain test-package test-sanitize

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

clean:
	rm -rf build build-sanitize build-fuzz
