# Cross build for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu) and the arm64 multiarch packages of the test
# libraries (libgtest-dev:arm64, libmpfr-dev:arm64, libgmp-dev:arm64). The
# programs run under qemu-user: CTest, gtest_discover_tests and the tests
# that start child processes go through CMAKE_CROSSCOMPILING_EMULATOR, so no
# binfmt_misc registration is needed.
#   cmake -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DOPTICAL_BUILD_GUI=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The programs run with a loader of the same build as the libc.so.6 they
# load: the arm64 libc6 package's, which the arm64 test libraries bring
# (/lib/aarch64-linux-gnu), or else the cross compiler's root. The loader of
# the cross compiler's root is another build of the same release: with the
# multiarch libc, whose private interfaces it does not share, the first
# thread a program starts (Qt's painting starts some) never runs.
# scripts/common.sh's aarch64_loader_root chooses alike.
if(EXISTS /lib/ld-linux-aarch64.so.1)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
endif()

# Headers and libraries of the target only (the multiarch directories and
# the cross compiler's own root); programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
