# The two commands of the README: `make run` and `make test`.
# I386_EMULATOR=qemu-i386 runs the 32-bit suite under the emulator even where the kernel runs
# 32-bit programs itself; left empty, the emulator is used only where the kernel refuses them.
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
B64   := build/x64
B32   := build/i386
BASAN := build/asan
I386_EMULATOR ?=
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: run test deps test64 test32 testasan clean

run: deps
	cmake -S . -B $(B64) >/dev/null
	cmake --build $(B64) -j $(JOBS) --target velmora64
	./$(B64)/velmora64

test: deps
	$(MAKE) --no-print-directory test64 test32 testasan

test64:
	cmake -S . -B $(B64) >/dev/null
	cmake --build $(B64) -j $(JOBS)
	ctest --test-dir $(B64) --output-on-failure -j $(JOBS)

test32:
	@emu="$(I386_EMULATOR)"; [ -n "$$emu" ] || emu=$$(sh tools/i386_mode.sh); \
	cmake -S . -B $(B32) -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake \
	  -DCMAKE_CROSSCOMPILING_EMULATOR="$$emu" >/dev/null && \
	cmake --build $(B32) -j $(JOBS) && \
	ctest --test-dir $(B32) --output-on-failure -j $(JOBS); rc=$$?; \
	if [ -n "$$emu" ]; then echo "32-bit suite: ran under $$emu"; else echo "32-bit suite: ran natively"; fi; \
	exit $$rc

testasan:
	cmake -S . -B $(BASAN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	cmake --build $(BASAN) -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(BASAN) --output-on-failure -j $(JOBS)

deps:
	@I386_EMULATOR="$(I386_EMULATOR)" sh tools/deps.sh

clean:
	rm -rf build
