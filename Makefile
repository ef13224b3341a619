# Entry points for a fresh Debian machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs the whole test suite,
#               then runs it once more in a build with the address and
#               undefined-behaviour sanitizers, and checks the desktop package
JOBS ?= $(shell nproc)
PACKAGES = build-essential cmake pkg-config libsdl2-dev libbox2d-dev nlohmann-json3-dev googletest libgtest-dev libpng-dev \
  desktop-file-utils appstream

.PHONY: deps build play test test-plain test-sanitize test-package bench clean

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

test-package: build
	./scripts/check-package build

test: test-plain test-package test-sanitize

bench: build
	./build/bench_busy_lanes
	./build/bench_busy_lanes 5 inputs
	./build/bench_busy_lanes 5 record

clean:
	rm -rf build build-sanitize
