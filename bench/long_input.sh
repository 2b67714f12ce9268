#!/usr/bin/env bash
# What very long input costs the headless runner: decimal points held down on Dorvik's answer line
# and in the start-number field (time, peak memory, dump size), compared with 40 ordinary keys, and
# the peak memory of a large key file. The answer line keeps one point of a run (a point typed on a
# point is not typed); in the start-number field a point takes no room, so only a count of what the
# field holds stops it. Past that each key must cost the same as the first.
#
# Usage: [DOTS="1000 4000 16000"] [DUMP_DOTS="1000 16000"] [KEYFILE_MB=200] bench/long_input.sh RUNNER...
#        (e.g. build/runner /tmp/base-runner; an old runner may need smaller DUMP_DOTS: its dump
#        grew with the square of the points)
set -euo pipefail
dots=${DOTS:-"1000 4000 16000"}
dump_dots=${DUMP_DOTS:-"1000 16000"}
keyfile_mb=${KEYFILE_MB:-200}
[ $# -gt 0 ] || set -- build/runner
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# script NAME KEYS: the key script NAME, with KEYS written by python.
script() { python3 -c "print($2)" >"$tmp/$1.keys"; }
script ordinary "'11{Enter}' + '1.' * 20 + '{Enter}'"
for n in $dots $dump_dots; do
  script "line$n" "'11{Enter}' + '.' * $n + '{Enter}'"
  script "start$n" "'1' + '.' * $n + '{BS}1{Enter}'"
done
# The main menu's 3 quits at once: what the file costs is what the runner holds before the first key.
python3 - "$tmp/big.keys" "$keyfile_mb" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write("3\n")
    for _ in range(int(sys.argv[2])):
        f.write("1" * (1024 * 1024 - 1) + "\n")
PY

# measure RUNNER NAME [ARGS...]: seconds of CPU (user + system) and peak resident memory.
measure() {
  local runner=$1 name=$2
  shift 2
  /usr/bin/time -f "%U %S %M" -o "$tmp/time" "$runner" dorvik --seed 5 --keys-file "$tmp/$name.keys" "$@" \
    >/dev/null 2>&1 || true
  awk '{ printf "%8.2f s CPU %8.1f MB", $1 + $2, $3 / 1024 }' "$tmp/time"
}

for runner in "$@"; do
  echo "$runner"
  printf '  %-36s %s\n' "40 ordinary keys" "$(measure "$runner" ordinary)"
  for n in $dots; do
    printf '  %-36s %s\n' "answer line: $n points, Enter" "$(measure "$runner" "line$n")"
    printf '  %-36s %s\n' "start number: $n points" "$(measure "$runner" "start$n")"
  done
  measure "$runner" ordinary --dump "$tmp/dump" >/dev/null
  printf '  %-36s %12d bytes\n' "dump of 40 ordinary keys" "$(stat -c %s "$tmp/dump")"
  for n in $dump_dots; do
    measure "$runner" "line$n" --dump "$tmp/dump" >/dev/null
    printf '  %-36s %12d bytes\n' "dump of $n points on the line" "$(stat -c %s "$tmp/dump")"
  done
  printf '  %-36s %s\n' "key file of $(( $(stat -c %s "$tmp/big.keys") / 1048576 )) MB" "$(measure "$runner" big)"
done
