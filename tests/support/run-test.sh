#!/usr/bin/env bash
# run-test.sh <offscreen|xcb> <test executable> [args...]
set -uo pipefail
platform=$1; shift

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kivtest.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
       XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0}"

if [ "$platform" = xcb ]; then
  export QT_QPA_PLATFORM=xcb
  # KIV_XVFB_SCREEN and KIV_XVFB_ARGS let a test pick the server's screen and
  # extensions (e.g. "-extension Composite").
  xvfb-run -a -s "-screen 0 ${KIV_XVFB_SCREEN:-1280x1024x24} ${KIV_XVFB_ARGS:-}" "$@"
  exit $?
fi
export QT_QPA_PLATFORM=offscreen
"$@"
