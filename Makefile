# The two commands of the README:
#   make run    installs missing Debian packages, builds everything, starts the game
#   make test   installs missing Debian packages, builds everything, runs every test
SANITIZE ?= OFF
# The sanitizer build has its own folder unless one is named.
BUILD ?= $(if $(filter ON,$(SANITIZE)),build-asan,build)
JOBS ?= $(shell nproc)

.PHONY: run test build deps clean bench adventure fuzz stress levels contrast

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

# The bot plays every board level in every move type (not a test): one row
# per level and move type, the frames per stage, and a failure when a level
# is not won within the frame budget. LEVEL_JOBS runs in parallel (at most 4
# on a shared machine); BUDGET and SEED may be set in the environment.
LEVEL_JOBS ?= 4
levels: build
	bash tools/levels-sweep.sh $(BUILD) $(LEVEL_JOBS)

# The whole adventure played by the bot from a fresh start, through the
# game's own screens only (long: not part of the tests). ADVENTURE_ARGS
# adds harness options, e.g. --no-draw.
adventure: build
	cd $(BUILD) && ./marindel-play --bot $(ADVENTURE_ARGS)

# Each file reader fuzzed for FUZZ_SECONDS (libFuzzer, clang, ASan + UBSan).
FUZZ_SECONDS ?= 120
fuzz: deps
	bash tests/fuzz/run.sh . build-fuzz $(FUZZ_SECONDS) $(JOBS)

# The long proofs of the saves and the data folder: KILLS SIGKILLs during
# saves, and every data file deleted in turn (not a test: takes minutes).
KILLS ?= 250
stress: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MARINDEL_KILLS=$(KILLS) \
	  ./tests/marindel_tests --gtest_also_run_disabled_tests \
	  --gtest_filter='KillDuringSaves.DISABLED_*:MissingData.DISABLED_*'

# Every screen and pop-up with its texts filled, each text measured against
# the picture behind it (not a test: about a minute; the tests run a
# sample). Prints the five weakest texts and the weakest of each place, and
# fails when a text stays below the threshold of content/README.md.
contrast: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ./tests/marindel_tests --gtest_also_run_disabled_tests \
	  --gtest_filter='TextContrast.DISABLED_*'
