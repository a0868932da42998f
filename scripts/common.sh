# What the scripts beside this file share. They source it.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12's names. nvcc is used when it is there, and never installed. The tests are configured with the rest, and
# MinGW's resource compiler makes the resource that they compare with the Windows file's.
build_packages=(cmake ninja-build g++ pkgconf locales binutils-mingw-w64-x86-64
                libgtest-dev libpng-dev libtiff-dev libopencolorio-dev libgl-dev libegl-dev libopengl-dev)
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb xauth)

# Installs those of the named packages that are missing.
require_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [cmake --build options]
build() (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING && cmake --build --preset "$@"
)

# Builds one of the tools, and shows the build's output only if that fails.
build_tool() {
    require_packages "${build_packages[@]}"
    [[ -x $root/build/release/tools/$1 ]] || echo "Building $1, which takes a few minutes the first time..." >&2
    local log
    log=$(build release --target "$1" 2>&1) || { echo "$log" >&2 && exit 1; }
}
