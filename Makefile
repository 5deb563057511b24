# Horn Snake Arena: the two set-up commands and a few helpers.
#   make run    install what is missing, build, start the game
#   make test   install what is missing, build, run every test
#   make bench  build and run the benchmarks
#   make sanitize  build and test with the address and undefined-behaviour sanitizers
#   make fuzz   build the libFuzzer harnesses with clang and run each FUZZ_SECONDS (default 60)
#   WERROR=ON   (with any of them) treat compiler warnings as errors

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
WERROR ?= OFF

.PHONY: all deps configure build run test bench screenshots sanitize fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DWERROR=$(WERROR) $(CMAKE_EXTRA) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target hornsnake
	./$(BUILD)/hornsnake

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target hornsnake_bench
	./$(BUILD)/hornsnake_bench

screenshots: configure
	@cmake --build $(BUILD) -j $(JOBS) --target hornsnake
	./$(BUILD)/hornsnake --screens docs/screens --shapes --languages

sanitize:
	@$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_EXTRA=-DSANITIZE=ON

fuzz:
	@JOBS=$(JOBS) bash scripts/fuzz.sh build-fuzz

clean:
	rm -rf $(BUILD) build-asan build-fuzz
