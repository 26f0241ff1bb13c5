#!/usr/bin/env bash
# Installs what is missing, builds Quillbook (the application folder with its
# network module and pictures, none of the tests) and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-packages.sh"
"$top/scripts/build.sh" Quillbook
exec "$top/build/Quillbook/Contents/bin/Quillbook" "$@"
