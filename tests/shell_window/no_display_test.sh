#!/usr/bin/env bash
# A drill program started where no display can be reached says so itself, first thing, naming the
# display it tried, and ends with status 1.
#
# Usage: no_display_test.sh PROGRAM NAME
set -euo pipefail
program=$1
name=$2
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# expect_refusal WHAT PATTERN ENV...: the program's first line on stderr matches PATTERN.
expect_refusal() {
  local what=$1 pattern=$2
  shift 2
  local status=0
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY -u XDG_RUNTIME_DIR "$@" "$program" </dev/null 2>"$err" ||
    status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: $what: exit status $status"; cat "$err"; exit 1; }
  local first
  first=$(head -1 "$err")
  [[ "$first" =~ $pattern ]] || { echo "FAIL: $what: the first line is '$first'"; exit 1; }
}

expect_refusal "no DISPLAY" "^$name: .*DISPLAY is not set"
expect_refusal "an unreachable DISPLAY" "^$name: .*display :65000" DISPLAY=:65000
echo "no-display test passed"
