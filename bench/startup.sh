#!/usr/bin/env bash
# Start of Kronvel Pro to its first painted main window (the Year screen on a first start),
# against a bare Qt window started the same way, both under Xvfb: one warm-up run each, then 5
# runs each, alternately. Prints the medians, their ratio and the largest resident memory of both.
set -euo pipefail
build=${1:-build}
app="$build/workspace/kronvelpro"
ref="$build/bench/bare_window"
runs=5
if [ ! -x "$app" ] || [ ! -x "$ref" ]; then
  echo "== start-up: skipped ($app or $ref not built; the Qt parts need KRONVEL_GUI=ON)"
  exit 0
fi
if [ -z "${KRONVEL_STARTUP_UNDER_XVFB:-}" ]; then
  exec env KRONVEL_STARTUP_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$0" "$build"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" "$home/config" "$home/data"
chmod 700 "$home/runtime"
export XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export KRONVEL_QUIT_AFTER_FIRST_PAINT=1
unset QT_QPA_PLATFORM

# One run: prints the microseconds from launch to first paint and the resident kB.
measure() {
  local start=${EPOCHREALTIME/./} out
  out=$("$1")
  if [[ $out =~ first-paint-us=([0-9]+)\ max-rss-kb=([0-9]+) ]]; then
    echo "$((BASH_REMATCH[1] - start)) ${BASH_REMATCH[2]}"
  else
    echo "start-up: $1 did not report its first paint" >&2
    exit 1
  fi
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
largest() { printf '%s\n' "$@" | sort -n | tail -1; }

measure "$ref" >/dev/null
measure "$app" >/dev/null
ref_us=() app_us=() ref_kb=() app_kb=()
for ((i = 0; i < runs; i++)); do
  result=$(measure "$ref")
  read -r us kb <<<"$result"
  ref_us+=("$us") ref_kb+=("$kb")
  result=$(measure "$app")
  read -r us kb <<<"$result"
  app_us+=("$us") app_kb+=("$kb")
done

ref_med=$(median "${ref_us[@]}")
app_med=$(median "${app_us[@]}")
ref_max=$(largest "${ref_kb[@]}")
app_max=$(largest "${app_kb[@]}")
echo "== start-up to first painted window (Xvfb, $runs runs each, medians)"
awk -v r="$ref_med" -v a="$app_med" -v rk="$ref_max" -v ak="$app_max" 'BEGIN {
  ratio = a / r
  printf "bare Qt window : %7.1f ms   max resident %5.1f MB\n", r / 1000, rk / 1024
  printf "Kronvel Pro    : %7.1f ms   max resident %5.1f MB\n", a / 1000, ak / 1024
  printf "ratio          : %7.2f      (target <= 4.00: %s)\n", ratio, ratio <= 4 ? "met" : "MISSED"
  printf "resident       : %5.1f MB   (target <= 80 MB: %s)\n", ak / 1024, ak <= 80 * 1024 ? "met" : "MISSED"
}'
