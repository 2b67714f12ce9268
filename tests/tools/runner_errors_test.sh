#!/usr/bin/env bash
# The runner's failures: each bad invocation exits with its own non-zero status and one line that
# names the problem, with no control bytes from what it quotes; it never aborts. Options that would
# drop what the user gave (one given twice, --keys with --keys-file, two programs) are refused, while
# --seed and --draws combine. With no arguments it prints its usage, which lists the exit statuses.
#
# Usage: runner_errors_test.sh RUNNER
set -uo pipefail
runner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/file"
esc=$(printf '\033')

fails=0
# check STATUS WORDS ARGS...: the run exits with STATUS and prints one line holding WORDS.
check() {
  local status=$1 words=$2
  shift 2
  "$runner" "$@" >"$dir/out" 2>&1
  local got=$?
  local lines
  lines=$(wc -l <"$dir/out")
  if [ "$got" != "$status" ] || [ "$lines" != 1 ] || ! grep -qF -- "$words" "$dir/out" ||
     LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$dir/out"); then
    echo "FAIL: runner $* exited $got (expected $status), said:"
    cat -v "$dir/out"
    fails=$((fails + 1))
  fi
}

check 2 "no program named"               --keys 1
check 2 "unknown program nosuch"         nosuch --keys 1
check 2 "--seed takes a whole number"    dorvik --seed "" --keys 1
check 2 "--seed takes a whole number"    dorvik --seed 142 --keys 1
check 2 "$dir: Is a directory"           dorvik --keys-file "$dir"
check 2 "$dir/missing: No such file"     dorvik --keys-file "$dir/missing"
check 2 'unknown key {\x1B[2J\xFF}'      dorvik --keys "1{${esc}[2J$(printf '\377')}"
check 1 "cannot make the directory"      dorvik --keys 1 --png-each "$dir/file"
check 1 "cannot make the directory"      dorvik --keys 1 --png-each "$dir/file/shots"
check 1 "cannot write /dev/full"         dorvik --keys 1 --dump /dev/full
check 1 "cannot write $dir/file/d.jsonl" dorvik --keys 1 --dump "$dir/file/d.jsonl"
check 1 "cannot write $dir/file/a.png"   dorvik --keys 1 --png "$dir/file/a.png"
check 0 "keys exhausted after 1 keys"    dorvik --keys 1

check 2 "--keys and --keys-file are both given" dorvik --keys 1 --keys-file "$dir/file"
check 2 "--keys and --keys-file are both given" dorvik --keys-file "$dir/file" --keys 1
check 2 "--keys is given twice"          dorvik --keys 1 --keys 2
check 2 "--keys-file is given twice"     dorvik --keys-file "$dir/file" --keys-file "$dir/file"
check 2 "--seed is given twice"          dorvik --seed 3 --seed 4 --keys 1
check 2 "--draws is given twice"         dorvik --draws 0.5 --keys 1 --draws 0.25
check 2 "--png is given twice"           dorvik --keys 1 --png "$dir/a.png" --png "$dir/b.png"
check 2 "--png-each is given twice"      dorvik --keys 1 --png-each "$dir/a" --png-each "$dir/b"
check 2 "--dump is given twice"          dorvik --keys 1 --dump "$dir/a.jsonl" --dump "$dir/b.jsonl"
check 2 "two programs named, dorvik and ambrel" dorvik ambrel --keys 1
check 0 "keys exhausted after 1 keys"    dorvik --seed 3 --draws 0.5 --keys 1
leftover=$(ls "$dir" | grep -vx -e file -e out)
[ -z "$leftover" ] || { echo "FAIL: a refused run wrote $leftover"; fails=$((fails + 1)); }

usage=$("$runner")
status=$?
if [ "$status" != 0 ] || ! grep -qF 'usage: runner <program> [--seed N] [--draws u1,u2,...] (' <<<"$usage" || ! grep -q '3 the run' <<<"$usage" ||
   ! grep -q 'error trap' <<<"$usage"; then
  echo "FAIL: runner alone exited $status and printed:"
  echo "$usage"
  fails=$((fails + 1))
fi

[ "$fails" = 0 ] || exit 1
echo "runner errors test passed"
