#!/usr/bin/env bash
# What scripts/run adds before a program starts, on a tree that is built and has its packages:
# scripts/run dorvik against build/dorvik alone. Both run without a display, so each program ends
# at once with its one-line message and the time is all start-up. Medians of RUNS runs each.
#
# Usage: bench/run_overhead.sh [RUNS]   (default 11; BUILD_DIR names the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
build=${BUILD_DIR:-build}
export BUILD_DIR=$build
unset DISPLAY WAYLAND_DISPLAY

# median LABEL COMMAND...: the command run RUNS times, its median wall time in milliseconds.
median() {
  local label=$1
  shift
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
  done | sort -n | awk -v label="$label" -v runs="$runs" '{ a[NR] = $1 }
    END { printf "%-26s median %8.1f ms (min %.1f, max %.1f; %d runs)\n",
          label, a[int((NR + 1) / 2)] / 1000, a[1] / 1000, a[NR] / 1000, runs }'
}

scripts/run dorvik >/dev/null 2>&1 || true  # builds whatever is missing, outside the timing
median "$build/dorvik" "$build/dorvik"
median "scripts/run dorvik" scripts/run dorvik
median "  scripts/setup" scripts/setup
median "  scripts/configure" scripts/configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
median "  a build, nothing to do" cmake --build "$build" --target dorvik runner
