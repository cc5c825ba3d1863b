#!/usr/bin/env bash
# run-fuzz.sh build <dir>            configures and builds the fuzz targets
#                                    with clang in <dir>
# run-fuzz.sh run <dir> <target>     runs fuzz_<target> on its seeds for
#                                    KIV_FUZZ_SECONDS (default 60) under
#                                    AddressSanitizer; any crash fails
# Exits 77 (skipped) where clang cannot build libFuzzer targets.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mode="$1"
build="$2"
seconds="${KIV_FUZZ_SECONDS:-60}"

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
  "$scratch/corpus" "$build/crash-$target"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen
suppressions="$scratch/lsan.supp"
cat "$here/../support/lsan.supp" >"$suppressions"
case "$target" in
  richimage | pagemessage | folderpicker) cat "$here/qtjson-lsan.supp" >>"$suppressions" ;;
esac
lsan="suppressions=$suppressions"
echo "fuzz: $target for ${seconds}s"
if ! ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="$lsan" UBSAN_OPTIONS=print_stacktrace=1 "$binary" \
    -max_total_time="$seconds" -max_len=65536 -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crash-$target/" "$scratch/corpus" "$here/corpus/$target"; then
  echo "fuzz: $target failed; inputs in $build/crash-$target"
  exit 1
fi
