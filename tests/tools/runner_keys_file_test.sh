#!/usr/bin/env bash
# The runner's --keys-file: the same key language as --keys, line ends are no keys, and a script
# longer than a command line may be (one argument is capped at 128 KiB) is typed in full.
#
# Usage: runner_keys_file_test.sh RUNNER
set -euo pipefail
runner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf '11{Enter}\r\n+7\n{Enter}\n' >"$dir/short"
"$runner" dorvik --draws 0.25,0.35 --keys "11{Enter}+7{Enter}" --dump "$dir/from-argument" 2>/dev/null
"$runner" dorvik --draws 0.25,0.35 --keys-file "$dir/short" --dump "$dir/from-file" 2>/dev/null
if ! cmp -s "$dir/from-argument" "$dir/from-file"; then
  echo "FAIL: the script from a file ran differently from the same script as an argument"
  diff "$dir/from-argument" "$dir/from-file" | head -5
  exit 1
fi

# 2,900 problems each answered wrong three times, then practised again: 10 keys a problem.
{
  echo '11{Enter}'
  for _ in $(seq 2900); do echo '0{Enter}{Space}0{Enter}{Space}0{Enter}{Space}1'; done
} >"$dir/long"
[ "$(stat -c %s "$dir/long")" -gt 131072 ] || { echo "FAIL: the long script is not longer than the cap"; exit 1; }
log=$("$runner" dorvik --keys-file "$dir/long" 2>&1)
if [ "$log" != "runner: keys exhausted after 29003 keys, at AnswerDriver" ]; then
  echo "FAIL: the long script ended with: $log"
  exit 1
fi

if "$runner" dorvik --keys-file "$dir/missing" 2>/dev/null; then
  echo "FAIL: a missing key file was accepted"
  exit 1
fi
echo "runner keys-file test passed"
