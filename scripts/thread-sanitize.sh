#!/usr/bin/env bash
# Builds test_core and test_platform, the tests of the code that runs on
# threads of its own (the save's ranges, the reading ahead), with
# ThreadSanitizer into build-tsan/ and runs them there. Run by
# hand; Qt itself is not built with the sanitizer, so a report that stands
# wholly inside Qt's own frames is Qt's, not ours.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-tsan"
"$top/scripts/install-packages.sh"

flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
# The generator that draws the pictures at build time paints on Qt's own
# threads, whose races are Qt's: reports are silenced while building.
TSAN_OPTIONS=report_bugs=0 cmake --build "$build" --parallel "$(nproc)" --target test_core test_platform
# Qt starts the PDF tools of the printing tests in a child that shares the
# test's memory until it runs them, which the sanitizer takes for a fork
# after which no thread may start: the program goes on instead of ending.
export TSAN_OPTIONS="second_deadlock_stack=1:die_after_fork=0"
# Each program whole, in one process: a report makes it end with a failure.
export QT_QPA_PLATFORM=offscreen
"$build/tests/core/test_core" "$@"
"$build/tests/platform/test_platform" "$@"
