#!/usr/bin/env bash
# ./dev.sh run [snowfield args]   build (debug) and start the game
# ./dev.sh test                   build (asan) and run every test through CTest
# ./dev.sh build [preset]         build only (debug, release, asan, tsan)
# ./dev.sh sounds                 synthesise the sound set into assets/Sound (installs sox and lame first)
# ./dev.sh sprites                draw the vector sprites into assets/ (installs python3 first)
# ./dev.sh fuzz [target] [seconds] build the fuzz preset (clang) and fuzz one target, or each in turn, for
#                                  `seconds` each (default 60); `./dev.sh fuzz list` names the targets
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev fonts-wqy-microhei libgtest-dev libgmock-dev libbenchmark-dev
  cmake ninja-build pkg-config g++ ccache python3)

# The fuzz preset: clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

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
  # The g++ builds hold warnings at zero; clang (the fuzz preset) warns about other things.
  [ "$preset" = fuzz ] && werror=OFF
  cmake --preset "$preset" -DSNOWFIELD_WERROR=$werror >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}

FUZZ_BIN=build/fuzz/tests/fuzz

# A seed corpus per target from the shipped files. Inputs of the named targets start with a line naming the file
# they stand for (its stem, or its address for templates and scenes).
fuzz_seeds() {
  local seeds=build/fuzz/seeds f
  rm -rf "$seeds"
  mkdir -p "$seeds"/{save_files,config_tables,language,templates,back_end_reply}
  for f in tests/fixtures/mainpage/returning/Storage/svr/*.json; do
    { basename "$f" .json; cat "$f"; } >"$seeds/save_files/$(basename "$f")"
  done
  for f in assets/Config/*.json; do
    { basename "$f" .json; cat "$f"; } >"$seeds/config_tables/$(basename "$f")"
  done
  cp assets/Resources/language.json "$seeds/language/"
  while IFS= read -r f; do
    local address=${f#assets/}
    { echo "$address"; cat "$f"; } >"$seeds/templates/$(echo "$address" | tr / _)"
  done < <(find assets -name '*.prefab' -o -name '*.scene' | sort)
}

fuzz_targets() { find "$FUZZ_BIN" -maxdepth 1 -name 'fuzz_*' -type f -executable -printf '%f\n' | sed 's/^fuzz_//' | sort; }

# fuzz_run TARGET LIBFUZZER-ARGS...: the growing corpus in build/fuzz/corpus, the seeds and the kept regression
# inputs (tests/fuzz/corpus) as further inputs; crash files land in build/fuzz/crashes. Prints the inputs run.
fuzz_run() {
  local target=$1
  shift
  local work=build/fuzz/corpus/$target kept=tests/fuzz/corpus/$target
  mkdir -p "$work" build/fuzz/crashes "$kept"
  local dirs=("$work" "$kept")
  [ -d "build/fuzz/seeds/$target" ] && dirs+=("build/fuzz/seeds/$target")
  local log=build/fuzz/$target.log
  set +e
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$FUZZ_BIN/fuzz_$target" -rss_limit_mb=4096 -max_len=262144 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/crashes/"$target"- "$@" "${dirs[@]}" >"$log" 2>&1
  local rc=$?
  set -e
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $target: ${runs:-?} inputs, exit $rc"
  [ $rc -eq 0 ] || tail -n 40 "$log"
  return $rc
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
    install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    build asan
    set +e
    (cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$(nproc)" --timeout 300 >ctest.log 2>&1)
    rc=$?
    set -e
    grep -v -E '^ +Start |Passed +[0-9.]+ sec$' build/asan/ctest.log
    # Then every fuzz target for a bounded number of inputs, from the seeds and the kept regression inputs.
    build fuzz
    fuzz_seeds
    for t in $(fuzz_targets); do fuzz_run "$t" -runs=200000 -max_total_time=20 || rc=1; done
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
  fuzz)
    install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    build fuzz
    fuzz_seeds
    if [ "${1:-}" = list ]; then fuzz_targets; exit 0; fi
    targets=("${1:-}")
    [ -n "${1:-}" ] || mapfile -t targets < <(fuzz_targets)
    status=0
    for t in "${targets[@]}"; do fuzz_run "$t" -max_total_time="${2:-60}" || status=1; done
    exit $status
    ;;
  sprites)
    install_missing "${SPRITE_PACKAGES[@]}"
    exec python3 tools/make_sprites.py "$@"
    ;;
  *)
    echo "usage: ./dev.sh run [args] | test | build [preset] | fuzz [target] [seconds] | sounds | sprites" >&2
    exit 2
    ;;
esac
