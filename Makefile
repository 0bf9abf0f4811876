# The two everyday commands:
#   make run   installs what is needed, builds the game alone and starts it
#   make test  installs what is needed, builds and runs every test
# and for packagers: make package (a .deb in build/release/packages/).
# The browser build: make web (the page in build/web/), make web-test (it in
# a headless browser).
JOBS ?= $(shell nproc)

.PHONY: run test deps build release package bench asan-test web web-test web-bench web-deps format clean

deps:
	./scripts/install-deps.sh

web-deps:
	./scripts/install-deps.sh --web

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: release
	./build/release/src/app/partygame $(ARGS)

package: release
	cmake --build --preset release --target package

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test: build
	ctest --preset dev -j $(JOBS)

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./bench/run.sh build/bench

# The same tests built by clang++ (the browser build's compiler family).
.PHONY: clang-test
clang-test: deps
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

# libFuzzer runs of the card-file, manifest and settings readers (fuzz/).
FUZZ_SECONDS ?= 180
.PHONY: fuzz
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

web: web-deps
	JOBS=$(JOBS) ./scripts/web-build.sh

web-test: web
	./tests/web/run.sh

# Lighthouse (median of three), the first visit on emulated 4G and 3G, and
# each game's frame rate in the browser (bench/web/run.sh).
web-bench: web
	./bench/web/run.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
