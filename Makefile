# The two commands of the README:
#   make run    installs missing Debian packages, builds everything, starts the game
#   make test   installs missing Debian packages, builds everything, runs every test
BUILD ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)

.PHONY: run test build deps clean bench adventure

run: build
	cd $(BUILD) && ./marindel

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DMARINDEL_SANITIZE=$(SANITIZE)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	bash scripts/install-deps.sh

clean:
	rm -rf $(BUILD)

# Frame cost of the loading screen, menu, map and levels (not a test).
bench: build
	BENCH_BASE=$(BENCH_BASE) bash tools/bench-frames.sh $(BUILD)

# The whole adventure played by the bot from a fresh start, through the
# game's own screens only (long: not part of the tests).
adventure: build
	cd $(BUILD) && ./marindel-play --bot
