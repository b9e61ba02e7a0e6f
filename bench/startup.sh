#!/usr/bin/env bash
# Start-up figures under Xvfb: the time from starting a program to its main
# window being mapped, and its resident memory once idle, for the editor and
# for a minimal Qt window of the same size built here with the same compiler
# flags. Prints a table with the medians of RUNS runs (default 7) and the
# two ratios.
#
#   bench/startup.sh                      builds the release preset first
#   ZOVRANE_BUILD=build/h bench/startup.sh   uses the editor of that build
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${RUNS:-7}
if [[ -n "${ZOVRANE_BUILD:-}" ]]; then
  "$root/scripts/install-deps" >&2
  build=$(cd "$root" && cd "$ZOVRANE_BUILD" && pwd)
else
  build=$("$root/scripts/build" release)
fi
editor="$build/src/app/zovrane"
[[ -x "$editor" ]] || { echo "no editor at $editor" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

minimal="$work/minimal"
# The editor's own flags (RelWithDebInfo), so neither side is favoured.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -g -DNDEBUG -fPIC -o "$minimal" "$root/bench/minimal/minimal.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

# A display of our own, on the first free number from 140 on, so that
# displays other scripts start at fixed low numbers stay free.
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb 1920x1080x24 "$work/xvfb.log" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# waitmapped TITLE PID: polls until a viewable window whose title is TITLE,
# or ends in a word TITLE ("Untitled — Untitled — Zovrane"), exists
# (xdotool's own --sync polls only twice a second).
waitmapped() {
  local deadline=$((SECONDS + 30))
  until xdotool search --onlyvisible --name "^(.* )?$1\$" >/dev/null 2>&1; do
    kill -0 "$2" 2>/dev/null || { echo "$1 ended before showing a window" >&2; return 1; }
    ((SECONDS < deadline)) || { echo "no window $1 within 30 s" >&2; return 1; }
    sleep 0.005
  done
}

# measure PROGRAM TITLE: prints "milliseconds kilobytes" for one run. Each
# run has its own runtime, temporary and settings folders: the editor keeps
# its single-instance socket there and must not meet another copy's.
measure() {
  local start end pid rss run
  run=$(mktemp -d "$work/run.XXXXXX")
  mkdir -m 700 "$run/runtime" "$run/tmp" "$run/config"
  start=$(date +%s%N)
  XDG_RUNTIME_DIR="$run/runtime" TMPDIR="$run/tmp" XDG_CONFIG_HOME="$run/config" "$1" >"$run/log" 2>&1 &
  pid=$!
  waitmapped "$2" "$pid" || { cat "$run/log" >&2; kill "$pid" 2>/dev/null; return 1; }
  end=$(date +%s%N)
  sleep 2 # idle: the first paint and whatever follows it are done
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The two programs take turns, run by run, so that a change in the
# machine's load while the script runs moves both sides alike.
measure "$minimal" Minimal >/dev/null # warm the page cache
measure "$editor" Zovrane >/dev/null
: >"$work/minimal.runs"
: >"$work/editor.runs"
for _ in $(seq "$runs"); do
  measure "$minimal" Minimal >>"$work/minimal.runs"
  measure "$editor" Zovrane >>"$work/editor.runs"
done
declare -A ms kb
for name in minimal editor; do
  ms[$name]=$(cut -d' ' -f1 "$work/$name.runs" | median)
  kb[$name]=$(cut -d' ' -f2 "$work/$name.runs" | median)
done

printf '| program | start-up to window shown (ms) | resident memory once idle (KiB) |\n|---|---|---|\n'
printf '| zovrane | %s | %s |\n| minimal Qt window | %s | %s |\n' \
  "${ms[editor]}" "${kb[editor]}" "${ms[minimal]}" "${kb[minimal]}"
awk -v a="${ms[editor]}" -v b="${ms[minimal]}" -v c="${kb[editor]}" -v d="${kb[minimal]}" \
  'BEGIN { printf "| ratio | %.2f | %.2f |\n", a / b, c / d }'
