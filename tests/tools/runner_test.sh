#!/usr/bin/env bash
# The runner's record: Dorvik's first exercise, drawn with the random draws 3 and 4, is recorded as
# the formula handed to DrawFormula, right before the glyphs it draws.
#
# Usage: runner_test.sh RUNNER
set -euo pipefail
runner=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT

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
echo "runner test passed"
