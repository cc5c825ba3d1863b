#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on its seeds for
# KIV_FUZZ_SECONDS (default 60) under AddressSanitizer; any crash fails.
# Exits 77 (skipped) where clang cannot build libFuzzer targets.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build/fuzz}"
seconds="${KIV_FUZZ_SECONDS:-60}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 77
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf '#include <cstdint>\n#include <cstddef>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: clang++ cannot link -fsanitize=fuzzer, skipped"
  exit 77
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"

status=0
for target in richedit richimage; do
  corpus="$build/corpus-$target"
  rm -rf "$corpus" "$build/crash-$target"
  mkdir -p "$corpus" "$build/crash-$target"
  echo "fuzz: $target for ${seconds}s"
  lsan=""
  if [ "$target" = richimage ]; then lsan="suppressions=$here/qtjson-lsan.supp"; fi
  if ! ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="$lsan" "$build/fuzz_$target" -max_total_time="$seconds" -max_len=65536 \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/crash-$target/" \
      "$corpus" "$here/corpus/$target"; then
    echo "fuzz: $target failed; inputs in $build/crash-$target"
    status=1
  fi
done
exit $status
