#!/usr/bin/env bash
# Runs every benchmark program of a build folder, then the start-up measurement if present.
set -euo pipefail
build=${1:-build}
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
if [ -x bench/startup.sh ]; then
  bench/startup.sh "$build"
fi
if [ -x bench/cli_bench.sh ]; then
  bench/cli_bench.sh "$build"
fi
