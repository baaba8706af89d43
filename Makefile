# Two commands do all the set-up on a fresh Debian machine: `make run` and `make test`.
.PHONY: all deps build test sanitize fuzz memcheck bench orca-check run package clean

all: build

deps:
	scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j 2

test: build
	ctest --preset dev

# The tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j 2
	ctest --preset sanitize

# The exam fuzzer (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) for
# FUZZ_SECONDS, from seeds that scripts/run-fuzz writes.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j 2
	scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

# The engine tests under valgrind's memcheck, each in a process of its own; any error fails.
memcheck: build
	scripts/memcheck build/dev/tests/engine/engine_tests

# The benchmarks (not among the tests): start-up and memory against a bare QDialog, the cost
# of an exam tick and of the worst draws under callgrind, the real timer over 60 ticks. Prints
# the table and writes it to build/bench/bench.json; two to three minutes.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j 2
	bench/run-bench build/bench

# Two exams taken by keys alone while the Orca screen reader reads the window (scripts/orca-check):
# what Orca says after every key against what a blind candidate must hear; about two minutes.
orca-check: build
	scripts/orca-check build/dev/ui/vizora

# A Debian package from a Release build: build/release/vizora_<version>-1_<architecture>.deb
package: deps
	cmake --preset release
	cmake --build --preset release -j 2
	cmake --build --preset release --target package

run: build
	build/dev/ui/vizora

clean:
	rm -rf build
