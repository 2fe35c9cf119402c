#!/usr/bin/env bash
# Renders the main window with each navigation item chosen into BUILD/screenshots/*.png, on the
# offscreen platform, as on a first start (private configuration folders).
set -euo pipefail
build=${1:-build}
out="$build/screenshots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" "$home/config" "$home/data"
chmod 700 "$home/runtime"
rm -rf "$out"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" "$build/workspace/kronvelpro" --screenshots "$out"
echo "Screenshots in $out:"
ls "$out"
