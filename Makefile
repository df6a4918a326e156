# The two commands of the README: `make run` starts the game, `make test` builds and runs every test.
# Both install what is missing first.
.PHONY: deps run test test-asan test-tsan bench build-release format

JOBS ?= $(shell nproc)
ARGS ?=

deps:
	@bash scripts/install-deps.sh

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build-release
	./build/release/src/app/anvilworks $(ARGS)

test: test-asan test-tsan

test-asan: deps
	cmake --preset asan-ubsan >/dev/null
	cmake --build --preset asan-ubsan -j $(JOBS)
	ctest --preset asan-ubsan

test-tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

bench: build-release
	./build/release/bench/benchmarks $(ARGS)

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i
