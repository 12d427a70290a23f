# The two commands of the README: `make run` and `make test`. Both install what is missing first.
PRESET ?= release
JOBS ?= $(shell nproc)
ARGS ?=
# How long `make fuzz` runs each fuzz target (all at once, one process each).
FUZZ_SECONDS ?= 600

.PHONY: run test build deps asan bench soak fuzz fuzz-build fuzz-replay format clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/app/tovrin $(ARGS)

test: build
	ctest --preset $(PRESET)

asan:
	@scripts/install-deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The fuzz targets (tests/fuzz): clang 14 with libFuzzer, AddressSanitizer and UBSan.
fuzz-build:
	@scripts/install-deps --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

fuzz-replay: fuzz-build
	scripts/fuzz replay

fuzz: fuzz-replay
	scripts/fuzz run $(FUZZ_SECONDS)

bench: build
	scripts/run-bench build/$(PRESET)

# The save system's crash-kill tests with 1,000 kills each instead of the bounded count every test run uses.
SOAK_KILLS ?= 1000
soak: build
	TOVRIN_SOAK_KILLS=$(SOAK_KILLS) ./build/$(PRESET)/test_platform_storage --gtest_filter='Files.KilledWriterLeavesOldOrNewContent'
	TOVRIN_SOAK_KILLS=$(SOAK_KILLS) ./build/$(PRESET)/test_framework_Module_SaveLoad --gtest_filter='SaveSystem.AKilledGameLeavesACompleteSaveFile'

format: deps
	scripts/check-format --fix

clean:
	rm -rf build
