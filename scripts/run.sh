#!/usr/bin/env bash
# Installs whatever is missing, builds, and opens the window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
build="${VANTREL_BUILD_DIR:-$root/build}"
exec "$build/app/vantrel"
