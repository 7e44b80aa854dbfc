#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Runs apt-get only when something is missing; uses sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev libssl-dev libcurl4-openssl-dev
  nlohmann-json3-dev libcpp-httplib-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-nanum fonts-noto-cjk
  xvfb xauth python3
  python3-pil fonts-noto-color-emoji
  graphviz
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: these packages are missing and this user can neither install them (not root) nor use sudo:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them by hand (apt-get install ${missing[*]}) and run again." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive

# Another install at the same moment (a fresh machine's own updater, a second set-up)
# holds the package manager's lock: wait for it, up to two minutes, instead of failing.
# apt-get waits on the dpkg lock by itself with the option; the package lists' lock is
# waited for here.
LOCK_WAIT_SECONDS=120
apt_get() {
  local deadline=$((SECONDS + LOCK_WAIT_SECONDS)) log rc
  log="$(mktemp)"
  while true; do
    rc=0
    "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout="$LOCK_WAIT_SECONDS" "$@" 2> >(tee "$log" >&2) || rc=$?
    wait  # the tee above has written all of it
    if [ "$rc" -eq 0 ] || ! grep -q "Could not get lock" "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      rm -f "$log"
      return "$rc"
    fi
    echo "The package manager is busy with another install; waiting for it..." >&2
    sleep 5
  done
}

apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
