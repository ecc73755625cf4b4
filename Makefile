# A thin front to the CMake presets. PRESET is release, debug or sanitize.
PRESET ?= release
BIN := build/$(PRESET)/bin

.PHONY: build run test lint format bench fuzz screenshots end-to-end package clean packages configure everything

build: configure
	cmake --build --preset $(PRESET) --target Tovra2027

run: build
	$(BIN)/Tovra2027

test: everything
	ctest --preset $(PRESET)

lint: override PRESET = release
lint: everything
	Scripts/lint

format: packages
	find Sources Tests Benchmarks -name '*.cpp' -o -name '*.h' | xargs clang-format -i

bench: everything
	xvfb-run --auto-servernum --server-args="-screen 0 1400x900x24" $(BIN)/TovraBenchmarks

fuzz: override PRESET = fuzz
fuzz: everything
	Scripts/fuzz

screenshots: everything
	$(BIN)/TovraScreenshots build/screenshots

end-to-end: build
	Tests/EndToEnd/run $(BIN)/Tovra2027
	Tests/EndToEnd/run $(BIN)/Tovra2027 accessible_press.py
	Tests/EndToEnd/run $(BIN)/Tovra2027 accessible_states.py
	Tests/EndToEnd/run $(BIN)/Tovra2027 input_methods.py
	Tests/EndToEnd/run $(BIN)/Tovra2027 screen_focus.py
	Tests/EndToEnd/run $(BIN)/Tovra2027 dialogs.py

package: override PRESET = release
package: build
	cpack --config build/release/CPackConfig.cmake

clean:
	rm -rf build

everything: configure
	cmake --build --preset $(PRESET)

configure: packages
	cmake --preset $(PRESET) --log-level=WARNING

packages:
	@Scripts/install-packages
