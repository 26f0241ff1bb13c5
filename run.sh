#!/usr/bin/env bash
# Installs what is missing, builds Quillbook and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-packages.sh"
"$top/scripts/build.sh"
exec "$top/build/Quillbook/Contents/bin/Quillbook" "$@"
