# The two commands of the README: `make run` and `make test`.
# I386_EMULATOR=qemu-i386 runs the 32-bit suite under the emulator even where the kernel runs
# 32-bit programs itself; left empty, the emulator is used only where the kernel refuses them.
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
B64   := build/x64
B32   := build/i386
BASAN := build/asan
BW64  := build/win64
BW32  := build/win32
I386_EMULATOR ?=
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
WINE_RUN := $(CURDIR)/tools/wine_run.sh

.PHONY: run test deps rundeps windowsdeps test64 test32 testasan testwin64 testwin32 windows configwin64 configwin32 clean

# The build is quiet: one line says that it builds, its output is shown only when it fails. run
# needs only make, cmake and g++ (VELMORA_TESTS=AUTO: without GoogleTest no tests are
# configured); the test targets say ON, so the tree that run and test64 share gets every test
# there in either order, or fails loudly.
run: rundeps
	@sh tools/quiet_build.sh $(B64) velmora64 $(JOBS) -DVELMORA_TESTS=AUTO
	@./$(B64)/velmora64

test: deps
	$(MAKE) --no-print-directory test64 test32 testasan testwin64 testwin32

test64:
	cmake -S . -B $(B64) -DVELMORA_TESTS=ON >/dev/null
	cmake --build $(B64) -j $(JOBS)
	sh tools/run_tests.sh $(B64) --output-on-failure -j $(JOBS)

test32:
	@emu="$(I386_EMULATOR)"; [ -n "$$emu" ] || emu=$$(sh tools/i386_mode.sh); \
	cmake -S . -B $(B32) -DVELMORA_TESTS=ON -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake \
	  -DCMAKE_CROSSCOMPILING_EMULATOR="$$emu" >/dev/null && \
	cmake --build $(B32) -j $(JOBS) && \
	sh tools/run_tests.sh $(B32) --output-on-failure -j $(JOBS); rc=$$?; \
	if [ -n "$$emu" ]; then echo "32-bit suite: ran under $$emu"; else echo "32-bit suite: ran natively"; fi; \
	exit $$rc

testasan:
	cmake -S . -B $(BASAN) -DVELMORA_TESTS=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	cmake --build $(BASAN) -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  sh tools/run_tests.sh $(BASAN) --output-on-failure -j $(JOBS)

# The Windows programs (mingw-w64); their tests run under wine, each tree in its own prefix.
# Under load wine now and then fails to start a process ("Internal error"), for a test program
# or one it starts, in about one run in ten of the whole suite: a test program that fails runs
# once more, and its first output stays in the log.
# Their temporary folder has a Japanese name too (wine_run.sh); a failed first try keeps its
# folder there, so nothing checks that the folder is left empty.
WINE_CTEST = ctest --output-on-failure -j $(JOBS) --repeat until-pass:2
# $(call configwin,<bits>,<tree>,<tests>)
configwin = cmake -S . -B $(2) -DVELMORA_TESTS=$(3) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw$(1).cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(WINE_RUN);$(1);$(CURDIR)/$(2)/wineprefix" >/dev/null

configwin64:
	$(call configwin,64,$(BW64),ON)

configwin32:
	$(call configwin,32,$(BW32),ON)

# The two programs alone need only make, cmake and mingw-w64: without GoogleTest the trees have
# no tests (AUTO), as with run.
windows: windowsdeps
	$(call configwin,64,$(BW64),AUTO)
	$(call configwin,32,$(BW32),AUTO)
	cmake --build $(BW64) -j $(JOBS) --target velmora64
	cmake --build $(BW32) -j $(JOBS) --target velmora32
	@echo "Windows programs: $(BW64)/velmora64.exe $(BW32)/velmora32.exe"

testwin64: configwin64
	cmake --build $(BW64) -j $(JOBS)
	$(WINE_CTEST) --test-dir $(BW64)

testwin32: configwin32
	@cmake --build $(BW32) -j $(JOBS) && \
	if [ -n "$$(sh tools/win32_mode.sh)" ]; then \
	  $(WINE_CTEST) --test-dir $(BW32); rc=$$?; \
	  echo "32-bit Windows suite: ran under wine"; exit $$rc; \
	else \
	  echo "32-bit Windows suite: built only (this machine cannot start 32-bit Windows programs)"; \
	fi

deps:
	@I386_EMULATOR="$(I386_EMULATOR)" sh tools/deps.sh test

rundeps:
	@sh tools/deps.sh run

windowsdeps:
	@sh tools/deps.sh windows

clean:
	rm -rf build
