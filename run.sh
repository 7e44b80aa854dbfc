#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game. Arguments pass through to the game.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build" >&2
exec "$here/build/src/quillbarrow" "$@"
