#!/usr/bin/env bash
# ./play answers --help at once, without installing or building anything, with what the game itself prints.
set -euo pipefail
play=$1 game=$2
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
for tool in apt-get sudo dpkg-query cmake ninja; do
  printf '#!/bin/sh\necho "./play ran %s" >&2\nexit 99\n' "$tool" >"$tools/$tool"
  chmod +x "$tools/$tool"
done
expected=$("$game" --help)
for words in "--help" "-h" "--size 800x600 --help"; do
  # shellcheck disable=SC2086 # the words are meant to be split
  actual=$(PATH="$tools:$PATH" "$play" $words)
  if [[ $actual != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual") || true
    echo "./play $words differs from the game's help: build/vesko --help >scripts/play-help.txt" >&2
    exit 1
  fi
done
