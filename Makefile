# The two commands of the README: `make run` and `make test`.
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
B64   := build/x64
B32   := build/i386

.PHONY: run test deps build64 build32 test64 test32 clean

run: deps
	cmake -S . -B $(B64) >/dev/null
	cmake --build $(B64) -j $(JOBS) --target velmora64
	./$(B64)/velmora64

test: deps
	$(MAKE) --no-print-directory test64 test32

test64:
	cmake -S . -B $(B64) >/dev/null
	cmake --build $(B64) -j $(JOBS)
	ctest --test-dir $(B64) --output-on-failure -j $(JOBS)

test32:
	cmake -S . -B $(B32) -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake >/dev/null
	cmake --build $(B32) -j $(JOBS)
	ctest --test-dir $(B32) --output-on-failure -j $(JOBS)

deps:
	@sh tools/deps.sh

clean:
	rm -rf build
