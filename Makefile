# The two commands of the README: `make run` and `make test`. Both install what is missing first.
PRESET ?= release
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test build deps asan bench format clean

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

bench: build
	scripts/run-bench build/$(PRESET)

format: deps
	scripts/check-format --fix

clean:
	rm -rf build
