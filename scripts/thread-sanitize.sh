#!/usr/bin/env bash
# Builds test_core and test_platform, the tests of the code that runs on
# threads of its own (the save's ranges, the reading ahead, the heap's
# filling), with ThreadSanitizer into build-tsan/ and runs them there. Run by
# hand; Qt itself is not built with the sanitizer, so a report that stands
# wholly inside Qt's own frames is Qt's, not ours.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-tsan"
"$top/scripts/install-packages.sh"

flags="-fsanitize=thread -fno-omit-frame-pointer"
export TSAN_OPTIONS="halt_on_error=0:second_deadlock_stack=1"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target test_core test_platform
# Each program whole, in one process: a report makes it end with a failure.
export QT_QPA_PLATFORM=offscreen
"$build/tests/core/test_core" "$@"
"$build/tests/platform/test_platform" "$@"
