#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing. Sourced by play and test; a
# script that needs more passes those packages' names to install_missing_packages.
BROLLOVIA_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang clang-format clang-tidy libclang-rt-14-dev
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev libpng-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils
)

install_missing_packages() {
  local missing=()
  for package in "${BROLLOVIA_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    echo "This needs administrator rights; asking through sudo."
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
