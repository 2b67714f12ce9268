#!/usr/bin/env bash
# A drill program started where no window can be had says why itself, in one line that names the
# display it tried and whether that display is out of reach or the means to reach it are missing,
# before any library speaks, and ends with status 1.
#
# Usage: no_display_test.sh PROGRAM NAME
set -euo pipefail
program=$1
name=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/wayland-9"  # a socket's name with no compositor behind it

# expect_refusal WHAT PATTERN ENV...: the program's only line on stderr matches PATTERN.
expect_refusal() {
  local what=$1 pattern=$2
  shift 2
  local status=0
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY -u XDG_RUNTIME_DIR "$@" "$program" </dev/null 2>"$dir/err" ||
    status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: $what: exit status $status"; cat "$dir/err"; exit 1; }
  local said
  said=$(cat "$dir/err")
  [[ "$said" =~ $pattern ]] || { echo "FAIL: $what: the program said '$said'"; exit 1; }
}

expect_refusal "no DISPLAY" "^$name: .*DISPLAY is not set$"
expect_refusal "an unreachable DISPLAY" "^$name: cannot reach the display :65000$" DISPLAY=:65000
expect_refusal "WAYLAND_DISPLAY alone" "^$name: cannot reach the Wayland display wayland-0: XDG_RUNTIME_DIR is not set$" \
  WAYLAND_DISPLAY=wayland-0
expect_refusal "a Wayland display with no socket" "^$name: cannot reach the Wayland display wayland-0: there is no $dir/wayland-0$" \
  WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$dir"
expect_refusal "a Wayland display nobody answers" "^$name: cannot reach the Wayland display wayland-9$" \
  WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR="$dir"
expect_refusal "a video driver SDL lacks" "^$name: .*SDL_VIDEODRIVER=nosuch: this SDL has no nosuch video driver$" \
  SDL_VIDEODRIVER=nosuch
echo "no-display test passed"
