#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing.
# Run by release-build.sh (for play.sh and the content scripts), test.sh and fuzz.sh; packages
# named as arguments are installed too (fuzz.sh asks for clang 16 and its runtime, which only
# the libFuzzer build needs).
# Safe to run on its own.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libmbedtls-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-quicksand openssl tzdata
  python3
  openjdk-17-jdk-headless
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "quillet: installing missing packages: ${missing[*]}"
if ! command -v apt-get >/dev/null 2>&1; then
  echo "quillet: apt-get is not available on this machine." >&2
  echo "quillet: install these packages (or their equivalents) by hand, then run again: ${missing[*]}" >&2
  exit 1
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO="sudo -n"
  else
    echo "quillet: installing needs root. Run as root, or ask an administrator to run:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  # A fresh machine may have stale package lists; refresh once and retry.
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
