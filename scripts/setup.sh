# Shared by ./run, ./check and .ci/run: installs missing packages and builds.
# Source it from the top of the tree.

program_packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgl-dev
    zlib1g-dev libgif-dev libxsimd-dev
    fonts-liberation2 xdg-utils
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool openbox  # the end-to-end test's desktop, mouse and keyboard
    imagemagick poppler-utils view3dscene  # independent readers of the files that Lumeno writes
)

# install_packages PACKAGE...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Lumeno needs the equivalents of these Debian packages:" >&2
        printf '    %s\n' "$@" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE_OPTION...]
build() {
    cmake -S . -B "$1" -G Ninja "${@:2}"
    cmake --build "$1"
}
