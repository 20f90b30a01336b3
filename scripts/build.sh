#!/usr/bin/env bash
# Configures (once) and builds one build folder. Usage: build.sh DIR [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
# Batched ("unity") builds unless TRAINSIM_UNITY=0: most of a build's time is re-parsing
# the same headers in every small source file. Set when a folder is first configured.
unity=()
if [ "${TRAINSIM_UNITY:-1}" != 0 ]; then
  unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
fi
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${unity[@]}" "$@" >/dev/null
fi
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --build "$dir" -j "$jobs"
