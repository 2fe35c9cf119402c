#!/usr/bin/env bash
# The command line's two speed targets: `kronvel --json date -` answering 100,000 random dates
# (at most 1.5 s) and one `kronvel date 2012-05-30` as a whole process (at most 20 ms). Each is
# run several times; the median is reported, since timings on a shared machine swing widely.
set -euo pipefail
build=${1:-build}
kronvel="$build/cli/kronvel"
if [ ! -x "$kronvel" ]; then
  echo "cli_bench: $kronvel is not built (it needs Qt)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random days of the working date range, every day of every month possible.
awk 'BEGIN {
  srand(20120530)
  split("31 28 31 30 31 30 31 31 30 31 30 31", length_of)
  for (i = 0; i < 100000; i++) {
    y = 1600 + int(rand() * 8400); m = 1 + int(rand() * 12)
    last = length_of[m] + (m == 2 && (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)))
    printf "%04d-%02d-%02d\n", y, m, 1 + int(rand() * last)
  }
}' >"$work/dates"

# Milliseconds (with a tenth) of one run of the command given, its output discarded; the
# shell's own clock, so that no clock process is started inside the measurement.
millis() {
  local start end
  start=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null
  end=${EPOCHREALTIME/[.,]/}
  echo "$(((end - start) / 1000)).$((((end - start) / 100) % 10))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

lines=$("$kronvel" --json date - <"$work/dates" | wc -l)
if [ "$lines" -ne 100000 ]; then
  echo "cli_bench: expected 100000 answers, got $lines"
  exit 1
fi

batch=$(for _ in 1 2 3 4 5; do millis "$kronvel" --json date - <"$work/dates"; done | median)
single=$(for _ in $(seq 21); do millis "$kronvel" date 2012-05-30; done | median)
bare=$(for _ in $(seq 21); do millis /bin/true; done | median)

echo "== cli_bench (medians)"
echo "kronvel --json date - on 100,000 dates: ${batch} ms (target <= 1500 ms)"
echo "kronvel date 2012-05-30, whole process: ${single} ms (target <= 20 ms;" \
  "starting /bin/true: ${bare} ms)"
