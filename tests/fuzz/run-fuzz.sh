#!/usr/bin/env bash
# run-fuzz.sh build <dir>                      configures and builds the fuzz
#                                              targets with clang in <dir>
# run-fuzz.sh run <dir> <target>               replays every input of
#                                              corpus/<target> and
#                                              regressions/<target> once, under
#                                              AddressSanitizer; any failure fails
# run-fuzz.sh explore <dir> <target> <seconds> fuzzes from those inputs; what
#                                              fails is saved in
#                                              regressions/<target>, where the
#                                              replay reads it
# Exits 77 (skipped) where clang cannot build libFuzzer targets.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mode="$1"
build="$2"

can_fuzz() {
  command -v clang++ >/dev/null || { echo "fuzz: clang++ not found, skipped"; return 1; }
  local probe
  probe="$(mktemp -d)"
  printf '#include <cstdint>\n#include <cstddef>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n' >"$probe/p.cpp"
  if ! clang++ -fsanitize=fuzzer,address "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
    rm -rf "$probe"
    echo "fuzz: clang++ cannot link -fsanitize=fuzzer, skipped"
    return 1
  fi
  rm -rf "$probe"
}

if [ "$mode" = build ]; then
  can_fuzz || exit 77
  flags="-g -fsanitize=fuzzer-no-link"
  cmake -S "$here/../.." -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DKIV_BUILD_FUZZ=ON -DKIV_SANITIZE=ON -DKIV_BUILD_GALLERY=OFF "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
  cmake --build "$build" -- -j"${KIV_FUZZ_JOBS:-6}"
  exit 0
fi

target="$3"
binary="$build/tests/fuzz/fuzz_$target"
if [ ! -x "$binary" ]; then
  can_fuzz || exit 77
  echo "fuzz: $binary was not built"
  exit 1
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/kivfuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime" \
  "$build/crash-$target"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen
suppressions="$scratch/lsan.supp"
cat "$here/../support/lsan.supp" >"$suppressions"
case "$target" in
  richimage | pagemessage | folderpicker) cat "$here/qtjson-lsan.supp" >>"$suppressions" ;;
esac
lsan="suppressions=$suppressions"
regressions="$here/regressions/$target"
options=(-max_len=65536 -timeout=25 -rss_limit_mb=2048)
run() { ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="$lsan" UBSAN_OPTIONS=print_stacktrace=1 "$binary" "$@"; }

if [ "$mode" = explore ]; then
  seconds="${4:-60}"
  # The corpus it grows stays in the build; only failing inputs go into the tree.
  mkdir -p "$build/corpus-$target" "$regressions"
  echo "fuzz: exploring $target for ${seconds}s; failing inputs go to $regressions"
  if ! run "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$regressions/" \
      "$build/corpus-$target" "$here/corpus/$target" "$regressions"; then
    echo "fuzz: $target failed; the input is in $regressions (the replay now fails on it until it is mended)"
    exit 1
  fi
  exit 0
fi

# Every input once, in a fixed order: the same inputs give the same run.
mapfile -t inputs < <(find "$here/corpus/$target" "$regressions" -type f 2>/dev/null | LC_ALL=C sort)
if [ ${#inputs[@]} -eq 0 ]; then
  echo "fuzz: $target has no inputs"
  exit 1
fi
start=$(date +%s%N)
if ! run "${options[@]}" -artifact_prefix="$build/crash-$target/" "${inputs[@]}" >"$scratch/log" 2>&1; then
  cat "$scratch/log"
  echo "fuzz: $target failed on a replayed input (see above)"
  exit 1
fi
grep -E '^Executed .* in [0-9]+ ms$' "$scratch/log" | sort -t' ' -k4 -n -r | head -3
ms=$((($(date +%s%N) - start) / 1000000))
echo "fuzz: $target replayed ${#inputs[@]} inputs in $((ms / 1000)).$((ms % 1000 / 100))s"
