#!/usr/bin/env bash
# Configures (first time) and builds incrementally. Usage: scripts/build.sh BUILD_DIR [extra cmake args]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"; shift || true
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja "$@" >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)"
