# Cross build for WebAssembly with Debian's emscripten (3.1.6: Debian's
# clang, lld and LLVM 14, binaryen, and the system libraries prebuilt in its
# frozen cache /usr/share/emscripten/cache). Emscripten's own toolchain file
# does the work; this one adds what every target of ours needs:
#   - long double is a 128-bit IEEE quad on wasm32, never the x87 format: the
#     numbers compute on the software extended arithmetic (the wasm preset
#     says OPTICAL_EXTENDED=SOFT; AUTO chooses it too, X87 is refused), and
#     cmake/checks/no_quad_float.sh holds the built libraries to it.
#   - C++ exceptions as emscripten's JavaScript-based ones (-fexceptions,
#     on every compile and link, GoogleTest's too: the two kinds do not
#     mix). WebAssembly's own exception instructions (-fwasm-exceptions) are
#     smaller and faster (docs/performance.md), but WebKit's WebAssembly
#     interpreter (WebKitGTK 2.50, the engine of Safari) let an exception
#     thrown through an indirect call pass the catch around it, so a failing
#     calculation lost what it had shown (docs/testing.md).
#   - the memory grows as a program needs it (a megabyte-long request line).
#   - -ffp-contract=off is no global flag: it is in the floating-point set
#     every target takes from optical_build_settings (OpticalTargets.cmake),
#     em++ reporting Clang.
# Programs are .js files with their .wasm beside them. Those that run under
# Node.js (the tests, numtext_probe) link optical_node_program
# (OpticalTargets.cmake); CTest, gtest_discover_tests and the tests that
# start them run them with node (CMAKE_CROSSCOMPILING_EMULATOR).
#   cmake --preset wasm
find_program(OPTICAL_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${OPTICAL_NODE})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")

# emcc's JavaScript optimiser (-O1 and above, at link time) needs acorn,
# which Debian keeps in /usr/share/nodejs, where Node.js does not look.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# pkg-config finds no package of the build machine (there is no MPFR for
# WebAssembly: the tests that need it are left out).
set(ENV{PKG_CONFIG_LIBDIR} ${EMSCRIPTEN_SYSROOT}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
