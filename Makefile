# The two everyday commands:
#   make run   installs what is needed, builds and starts the game
#   make test  installs what is needed, builds and runs every test
JOBS ?= $(shell nproc)

.PHONY: run test deps build release bench asan-test format clean

deps:
	./scripts/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: release
	./build/release/src/app/partygame $(ARGS)

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test: build
	ctest --preset dev -j $(JOBS)

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: release
	./bench/run.sh build/release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
