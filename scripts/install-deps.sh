#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing CacheLedger need,
# but only those that are missing, so that a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-tools-dev
  libqt6opengl6-dev
  libminizip-dev zlib1g-dev
  libgtest-dev libgmock-dev
  qtkeychain-qt6-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
# On a fresh machine an unattended upgrade may hold the package locks for a while:
# wait for them rather than fail at once. apt-get waits for the dpkg lock itself;
# the lock of the package lists it does not wait for, so that is retried here.
lock_timeout="${APT_LOCK_TIMEOUT:-600}"
deadline=$((SECONDS + lock_timeout))
apt_get() {
  local err told=
  err="$(mktemp)"
  while true; do
    if $SUDO apt-get -o DPkg::Lock::Timeout="$lock_timeout" "$@" 2>"$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    if grep -q "Could not get lock" "$err" && [ "$SECONDS" -lt "$deadline" ]; then
      if [ -z "$told" ]; then
        echo "Another package manager holds the lock; waiting for it..." >&2
        told=1
      fi
      sleep 5
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return 1
  done
}
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
