#!/usr/bin/env bash
# The runner's record: Dorvik's first exercise, drawn with the random draws 3 and 4, is recorded as
# the formula handed to DrawFormula, right before the glyphs it draws. A run that saves a picture
# (and so draws its pixels) records the same as one that saves none.
#
# Usage: runner_test.sh RUNNER
set -euo pipefail
runner=$1
out=$(mktemp)
drawn=$(mktemp)
trap 'rm -f "$out" "$drawn" "$drawn.png"' EXIT

"$runner" dorvik --draws 0.25,0.35 --keys "11{Enter}" --dump "$out" 2>/dev/null
formula='{"formula":"① (+3)+(+4)","x":64,"y":99,"colour":15}'
first_glyph='{"text":"①","x":64,"y":99,"colour":15,"scale":[1,1]}'
if ! grep -qxF "$formula" "$out"; then
  echo "FAIL: no record $formula"
  grep '"formula"' "$out" || true
  exit 1
fi
following=$(grep -xF -A1 "$formula" "$out" | tail -1)
if [ "$following" != "$first_glyph" ]; then
  echo "FAIL: after the formula came $following, expected its first glyph $first_glyph"
  exit 1
fi

keys="11{Enter}-7{Enter}{Space}0{Enter}{Space}7{Enter}2{Enter}12{Enter}+{Enter}"
"$runner" dorvik --seed 5 --keys "$keys" --dump "$out" 2>/dev/null
"$runner" dorvik --seed 5 --keys "$keys" --dump "$drawn" --png "$drawn.png" 2>/dev/null
if ! cmp -s "$out" "$drawn"; then
  echo "FAIL: a run that draws its pixels recorded differently from one that does not"
  diff "$out" "$drawn" | head -5
  exit 1
fi
echo "runner test passed"
