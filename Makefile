# Two commands do all the set-up on a fresh Debian machine: `make run` and `make test`.
.PHONY: all deps build test sanitize run package clean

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

# A Debian package from a Release build: build/release/vizora_<version>-1_<architecture>.deb
package: deps
	cmake --preset release
	cmake --build --preset release -j 2
	cmake --build --preset release --target package

run: build
	build/dev/ui/vizora

clean:
	rm -rf build
