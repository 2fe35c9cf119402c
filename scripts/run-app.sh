#!/usr/bin/env bash
# Starts Kronvel Pro from a build folder, or says how when there is no display.
set -euo pipefail
build=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display available: run it under a virtual one with  xvfb-run -a $build/workspace/kronvelpro"
  exit 1
fi
exec "$build/workspace/kronvelpro"
