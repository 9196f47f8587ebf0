# The two commands of the README:
#   make run    installs what is needed, builds and starts the game
#   make test   installs what is needed, builds and runs every test
# (unit tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
#  a two-minute soak of the sanitizer build, and the fuzz targets for a bounded time)
# and by hand:
#   make soak   the computer player plays every mode for SOAK_MINUTES (60) in the sanitizer build

JOBS ?= $(shell nproc)
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
SOAK_MINUTES ?= 60

.PHONY: run test deps build build-asan unit-tests asan-tests short-soak soak fuzz bench clean

run: build
	cd $(BUILD_DIR) && ./tomoma

test: unit-tests asan-tests short-soak fuzz

deps:
	tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DTOMOMA_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

unit-tests: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

asan-tests: build-asan
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# The soak needs the generated art of the normal build.
short-soak: build build-asan
	SOAK_MINUTES=2 ASAN_DIR=$(ASAN_DIR) BUILD_DIR=$(BUILD_DIR) tools/soak.sh

soak: build build-asan
	SOAK_MINUTES=$(SOAK_MINUTES) ASAN_DIR=$(ASAN_DIR) BUILD_DIR=$(BUILD_DIR) tools/soak.sh

fuzz: deps
	FUZZ_DIR=$(FUZZ_DIR) FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-fuzzers.sh

bench: build
	for b in $(BUILD_DIR)/bench/*_bench; do $$b; done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
