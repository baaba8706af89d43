# Two commands do all the set-up on a fresh Debian machine: `make run` and `make test`. Each target
# first installs what its own purpose needs (scripts/install-deps PURPOSE) and nothing more.
# A build tree is configured only when it has none yet: after that, CMake configures it anew by
# itself whenever a CMake file changes.
.PHONY: all program build test sanitize fuzz memcheck bench package check-desktop session-check \
	orca-check lint clang fresh-check run windows web serve clean

all: build

# Build jobs: JOBS=N, else make's own -jN, else one for each core of the machine.
JOBS ?= $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))

# The program alone, in the dev tree. A tree made here builds no tests (GoogleTest is not needed
# to run the program); `make test` turns them on in the same tree.
program:
	scripts/install-deps run
	test -f build/dev/CMakeCache.txt || cmake --preset dev -DBUILD_TESTING:BOOL=OFF
	cmake --build --preset dev -j $(JOBS) --target vizora

# A program that cannot start says why in one line and exits with status 1. make would add its
# own "Error 1" line, which reads as a failed build, and exit with 2: instead make is sent SIGQUIT,
# on which it waits for this recipe, then exits with status 1 and says nothing. The recipe ends
# well a second later: reaped before the signal arrives, make would not find it, and ending badly,
# make would report it. Any other failure is make's to report.
run: program
	@echo build/dev/ui/vizora
	@build/dev/ui/vizora || { s=$$?; [ $$s -ne 1 ] || { kill -QUIT $$PPID; sleep 1; exit 0; }; \
	  exit $$s; }

build:
	scripts/install-deps test
	grep -qx 'BUILD_TESTING:BOOL=ON' build/dev/CMakeCache.txt 2>/dev/null || cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test: build
	ctest --preset dev

# The tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	scripts/install-deps test
	test -f build/sanitize/CMakeCache.txt || cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize

# The exam fuzzer (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) for
# FUZZ_SECONDS, from seeds that scripts/run-fuzz writes.
FUZZ_SECONDS ?= 60
fuzz:
	scripts/install-deps fuzz
	test -f build/fuzz/CMakeCache.txt || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

# The engine tests under valgrind's memcheck, each in a process of its own; any error fails.
memcheck: build
	scripts/install-deps memcheck
	scripts/memcheck build/dev/tests/engine/engine_tests

# The benchmarks (not among the tests): start-up and memory against the same window written by
# hand in Qt and against a one-label and a bare QDialog, the cost of an exam tick and of the worst
# draws under callgrind, the real timer over 60 ticks, and Vizora.exe under Wine against a bare
# dialog program of its template (in the Windows tree, in a Wine prefix of its own). Prints the
# table and writes it to build/bench/bench.json; four to five minutes. The Windows tree is
# configured each time: a target asked for by name does not make a tree that predates it
# configure itself anew.
bench:
	scripts/install-deps bench windows
	test -f build/bench/CMakeCache.txt || cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS) --target win32_bench
	scripts/wine-prefix build/windows/wine-bench
	bench/run-bench build/bench build/windows

# Two exams taken by keys alone while the Orca screen reader reads the window (scripts/orca-check):
# what Orca says after every key against what a blind candidate must hear; about two minutes.
orca-check: build
	scripts/orca-check build/dev/ui/vizora

# A Debian package from a Release build with the hardening flags of Debian's builds (the release
# preset): build/release/vizora_<version>-1_<architecture>.deb. A tree configured before the
# flags were there is configured anew.
package:
	scripts/install-deps package
	grep -q -- -fstack-protector-strong build/release/CMakeCache.txt 2>/dev/null || cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cmake --build --preset release --target package

# The desktop entry, the metainfo, the licences of the tree and the package, with their checkers.
check-desktop:
	scripts/check-desktop

# The program played from outside through its accessibility interface under Xvfb.
session-check: program
	scripts/session-check build/dev/ui/vizora

# Vizora for Windows, cross-built into build/windows/ with MinGW-w64, with its installer
# (Vizora-<version>.msi) and the portable zip; its tests run under Wine, in prefixes of their own
# made before the build, on an X server of their own. Built with the stack protector (libssp,
# linked in) and _FORTIFY_SOURCE; a tree configured before those flags is configured anew.
windows:
	scripts/install-deps windows
	scripts/wine-prefix build/windows/wine
	scripts/wine-prefix build/windows/wine-install
	grep -q -- -fstack-protector-strong build/windows/CMakeCache.txt 2>/dev/null || cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	scripts/wine-ctest build/windows -j 2

# Vizora for the browser, built with Emscripten in build/web-build: build/web is the folder to
# publish. The engine tests run under Node, the page's tests in headless Chromium.
web:
	scripts/install-deps web
	test -f build/web-build/CMakeCache.txt || cmake --preset web
	cmake --build --preset web -j $(JOBS)
	ctest --preset web

# The page served on 127.0.0.1 for a trial in a browser on this computer (PORT, 8080).
PORT ?= 8080
serve:
	test -f build/web/index.html || $(MAKE) web
	scripts/serve-web build/web $(PORT)

# The program and the tests built with clang++ in build/clang, any warning an error, and run.
clang:
	scripts/install-deps test clang
	test -f build/clang/CMakeCache.txt || cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang

# The house rules that CI enforces (scripts/lint): the formatting of .clang-format, shellcheck on
# the shell scripts, clang-tidy with the checks of .clang-tidy on the dev tree's sources and on
# what only the Windows tree builds. That tree needs only to be configured, with the build tool
# that its host tree makes (res/win32_resources.cpp is checked as that tree compiles it).
lint: build
	scripts/install-deps windows
	grep -q -- -fstack-protector-strong build/windows/CMakeCache.txt 2>/dev/null || cmake --preset windows
	cmake --build --preset windows -j $(JOBS) --target vizora_host_tools
	JOBS=$(JOBS) scripts/lint

# README followed word for word on a minimal Debian 12 that debootstrap makes (scripts/fresh-check,
# as root): what a newcomer's machine lacks must be installed by the targets themselves.
fresh-check:
	JOBS=$(JOBS) scripts/fresh-check

clean:
	rm -rf build
