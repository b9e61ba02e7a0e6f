#!/usr/bin/env bash
# Start-up figures under Xvfb: the time from starting a program to its main
# window being mapped, and its resident memory once idle, for the editor and
# for a minimal Qt window of the same size built here. Prints a table with
# the medians of RUNS runs (default 7) and the two ratios.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${RUNS:-7}
build=$("$root/scripts/build" release)
editor="$build/src/app/zovrane"
[[ -x "$editor" ]] || { echo "no editor at $editor" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
minimal="$work/minimal"
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$minimal" "$root/bench/minimal/minimal.cpp" $(pkg-config --cflags --libs Qt6Widgets)

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# measure PROGRAM TITLE: prints "milliseconds kilobytes" for one run.
measure() {
  local start end pid rss
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null
  end=$(date +%s%N)
  sleep 2
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -A ms kb
for name in editor minimal; do
  program=$editor title=Zovrane
  [[ $name == minimal ]] && program=$minimal title=Minimal
  : >"$work/$name"
  for _ in $(seq "$runs"); do measure "$program" "$title" >>"$work/$name"; done
  ms[$name]=$(cut -d' ' -f1 "$work/$name" | median)
  kb[$name]=$(cut -d' ' -f2 "$work/$name" | median)
done

printf '| program | start-up (ms) | resident memory (KiB) |\n|---|---|---|\n'
printf '| zovrane | %s | %s |\n| minimal Qt window | %s | %s |\n' \
  "${ms[editor]}" "${kb[editor]}" "${ms[minimal]}" "${kb[minimal]}"
awk -v a="${ms[editor]}" -v b="${ms[minimal]}" -v c="${kb[editor]}" -v d="${kb[minimal]}" \
  'BEGIN { printf "| ratio | %.2f | %.2f |\n", a / b, c / d }'
