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
# On a fresh machine an unattended upgrade may hold the package lock for a while:
# wait for it rather than fail at once.
lock_wait=(-o DPkg::Lock::Timeout="${APT_LOCK_TIMEOUT:-600}")
$SUDO apt-get "${lock_wait[@]}" update -qq
$SUDO apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
