# What the game needs on Debian 12, and how to get it. play.sh and test.sh read this.

build_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libfreetype-dev libharfbuzz-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libbox2d-dev libopenal-dev libvorbis-dev libglm-dev nlohmann-json3-dev libcurl4-openssl-dev
    libhowardhinnant-date-dev libspdlog-dev libfmt-dev libcli11-dev
    fonts-vollkorn fonts-lato tzdata ca-certificates
)
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev clang-format xvfb xauth xdotool)
# The save reader's fuzzer, which ./test.sh --all runs: clang, and its runtime with libFuzzer and the sanitizers.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so please install the equivalents of: $*"
        return
    fi
    local missing=() package
    for package; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
