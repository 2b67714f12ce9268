#!/usr/bin/env bash
# One round of the figures the project README quotes: each benchmark in turn, the whole set PASSES
# times over, with the load average before and after each command. Run it on an otherwise idle
# machine from a built tree; the figure of a row is the median of its passes.
#
# Usage: bench/round.sh [PASSES [BUILD_DIR]]   (defaults: 5 build)
# No -e: one benchmark that fails (say, no window appeared) should not cost the rest of the round.
set -uo pipefail
cd "$(dirname "$0")/.."
passes=${1:-5}
build=${2:-build}

step() {
  echo "### $*"
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) at $(date -u +%H:%M:%S)"
  "$@" 2>&1
  echo "load after: $(cut -d' ' -f1-3 /proc/loadavg) at $(date -u +%H:%M:%S)"
}

echo "$(date -u +%F) main at $(git rev-parse --short HEAD), $(nproc) cores, $passes passes"
for pass in $(seq "$passes"); do
  echo "## pass $pass"
  step bench/startup_fresh.sh 41 1920x1080 "$build"
  PROGRAM=dorvik step bench/startup_fresh.sh 41 1920x1080 "$build"
  step bench/idle_cpu.sh "$build" 10
  step bench/idle_cpu.sh "$build" 10 1920x1080 dorvik
  step xvfb-run -a -s '-screen 0 1920x1080x24 -noreset' "$build/bench/present_bench"
  BUILD_DIR=$build step bench/run_overhead.sh 11
  step bench/headless.sh dorvik 2500 7 "$build"
done
