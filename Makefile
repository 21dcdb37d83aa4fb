# Brantora's two set-up commands (see README.md):
#   make play   installs what is missing, builds, makes the game folder and starts the game
#   make test   installs what is missing, builds and runs every test, then again under ASan/UBSan,
#               then runs every fuzz target for a minute
#   make fuzz   the fuzz targets only, FUZZ_SECONDS each (all side by side)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300

.PHONY: all deps build play test test-plain test-asan test-fuzz fuzz fuzz-build bench sheets clean

all: build

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# Only the game and its data set, not the tests and benchmarks.
play: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target brantora brantora_data brantora_gamedir
	cd $(BUILD)/game && exec ../source/brantora

test: test-plain test-asan test-fuzz

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRANTORA_SANITIZE=ON -DBRANTORA_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets of fuzz/ in a clang tree of their own, reading the
# game folder of the plain build; findings land in $(FUZZ_BUILD)/fuzz-findings/.
fuzz-build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target brantora_gamedir
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DBRANTORA_FUZZ=ON \
		-DBRANTORA_GAME_DIR=$(abspath $(BUILD))/game
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: fuzz-build
	sh fuzz/run.sh $(FUZZ_BUILD) 60

fuzz: fuzz-build
	sh fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Contact sheets of every picture in the game folder: $(BUILD)/sheets/contact-NN.png and battle-scene.png
sheets: build
	$(BUILD)/tools/contactsheet/contactsheet $(BUILD)/game $(BUILD)/sheets

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# The README's two set-up commands on a fresh minimal Debian 12 made with debootstrap
# (needs root and Debian's mirror, takes a quarter of an hour or more; not part of CI).
# Run it whenever the install script, this Makefile or a dependency changes.
.PHONY: fresh-check
fresh-check:
	@bash scripts/fresh-machine-check.sh
