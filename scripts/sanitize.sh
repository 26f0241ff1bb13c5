#!/usr/bin/env bash
# Installs what is missing, builds every test program with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan/ and runs every test there:
# a read or write outside an object, a use after free, a leak or undefined
# behaviour ends the test that met it, and so fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-asan"
"$top/scripts/install-packages.sh"

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Read by every sanitized program, the listing of the tests at build time included.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
# The test programs and what they need (the program, its network module, its
# pictures); the benchmarks are left out.
cmake --build "$build" --parallel "$(nproc)" --target quillbook_tests
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
