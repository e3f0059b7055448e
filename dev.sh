#!/usr/bin/env bash
# ./dev.sh run [snowfield args]   build (debug) and start the game
# ./dev.sh test                   build (asan) and run every test through CTest
# ./dev.sh build [preset]         build only (debug, release, asan, tsan)
# ./dev.sh sounds                 synthesise the sound set into assets/Sound (installs sox and lame first)
# ./dev.sh sprites                draw the vector sprites into assets/ (installs python3 first)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev fonts-wqy-microhei libgtest-dev libgmock-dev libbenchmark-dev
  cmake ninja-build pkg-config g++ ccache python3)

# Only the sound and sprite tools need these.
SOUND_PACKAGES=(sox lame)
SPRITE_PACKAGES=(python3)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "dev.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  local preset=$1
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake --preset "$preset" -DSNOWFIELD_WERROR=$werror >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
  run)
    install_missing "${PACKAGES[@]}"
    build debug
    exec ./build/debug/snowfield "$@"
    ;;
  test)
    install_missing "${PACKAGES[@]}"
    build asan
    cd build/asan
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
    set +e
    ctest --output-on-failure -j "$(nproc)" --timeout 300 >ctest.log 2>&1
    rc=$?
    set -e
    grep -v -E '^ +Start |Passed +[0-9.]+ sec$' ctest.log
    exit $rc
    ;;
  build)
    install_missing "${PACKAGES[@]}"
    build "${1:-debug}"
    ;;
  sounds)
    install_missing "${SOUND_PACKAGES[@]}"
    exec tools/make_sounds "$@"
    ;;
  sprites)
    install_missing "${SPRITE_PACKAGES[@]}"
    exec python3 tools/make_sprites.py "$@"
    ;;
  *)
    echo "usage: ./dev.sh run [args] | test | build [preset] | sounds | sprites" >&2
    exit 2
    ;;
esac
