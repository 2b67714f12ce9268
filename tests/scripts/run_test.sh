#!/usr/bin/env bash
# scripts/run takes the six programs' names in any case and refuses any other name before it
# builds anything; --help and -h print the usage and build nothing. A run configures for Ninja,
# afresh where an earlier version configured the folder with another generator, and builds the
# program and the runner that the README's "Looking at screens" uses. cmake and dpkg-query are
# stand-ins here, so nothing is built or installed: the stand-in cmake logs its arguments, and the
# "program" started is a script that says its name.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run="$here/../../scripts/run"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin" "$work/build"
cat >"$work/bin/cmake" <<STANDIN
#!/bin/sh
echo "cmake \$*" >>"$work/cmake.log"
STANDIN
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
for arg; do case $arg in -*) ;; *) echo "$arg install ok installed" ;; esac; done
STANDIN
printf '#!/bin/sh\necho "dorvik started"\n' >"$work/build/dorvik"
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query" "$work/build/dorvik"
export PATH="$work/bin:$PATH" BUILD_DIR="$work/build"

fail() { echo "FAIL: $*"; exit 1; }

for name in foo Dorvik2 "dorvik ambrel" ""; do
  status=0
  "$run" "$name" >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "scripts/run '$name' ended with status $status, expected 2"
  grep -q "ambrel bostrain cavellun dorvik evrasse fennowy" "$work/out" ||
    fail "scripts/run '$name' did not name the programs: $(cat "$work/out")"
  [ ! -e "$work/cmake.log" ] || fail "scripts/run '$name' started a build"
done

for option in --help -h; do
  status=0
  "$run" "$option" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || fail "scripts/run $option ended with status $status, expected 0"
  grep -q "^usage: scripts/run PROGRAM" "$work/out" && grep -q "ambrel bostrain cavellun dorvik evrasse fennowy" "$work/out" ||
    fail "scripts/run $option printed: $(cat "$work/out" "$work/err")"
  [ ! -s "$work/err" ] || fail "scripts/run $option wrote to stderr: $(cat "$work/err")"
  [ ! -e "$work/cmake.log" ] || fail "scripts/run $option started a build"
done

for name in dorvik Dorvik DORVIK; do
  rm -f "$work/cmake.log"
  out=$("$run" "$name" 2>&1) || fail "scripts/run $name failed: $out"
  [ "$out" = "dorvik started" ] || fail "scripts/run $name printed '$out'"
  grep -q -- "--target dorvik .*\brunner\b" "$work/cmake.log" || fail "scripts/run $name built: $(cat "$work/cmake.log")"
done

grep -q -- "-B $work/build -G Ninja" "$work/cmake.log" || fail "scripts/run configured: $(cat "$work/cmake.log")"
mkdir "$work/build/CMakeFiles"
echo "CMAKE_GENERATOR:INTERNAL=Unix Makefiles" >"$work/build/CMakeCache.txt"
"$run" dorvik >/dev/null 2>&1 || fail "scripts/run failed on a folder configured for make"
[ ! -e "$work/build/CMakeCache.txt" ] && [ ! -e "$work/build/CMakeFiles" ] ||
  fail "scripts/run kept the cache of another generator"
echo "CMAKE_GENERATOR:INTERNAL=Ninja" >"$work/build/CMakeCache.txt"
"$run" dorvik >/dev/null 2>&1 || fail "scripts/run failed on a folder configured for Ninja"
[ -e "$work/build/CMakeCache.txt" ] || fail "scripts/run removed a Ninja cache"
echo "scripts/run test passed"
