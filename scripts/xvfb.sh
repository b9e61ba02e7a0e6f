# shellcheck shell=bash
# Sourced, not run: an X display of the calling script's own, for
# tests/support/run-on-desktop and bench/startup.sh.
#
# start_xvfb SCREEN LOG NUMBER...: starts Xvfb with one screen of SCREEN
# (as 1280x800x24) on the first of the display numbers that is free, its
# output in LOG. A number another server holds is skipped; one that Xvfb
# refuses or that does not come up within 5 seconds is given up for the
# next. Sets xvfb to the server's process id and exports DISPLAY; returns
# 1, with xvfb empty, when no number worked.
start_xvfb() {
  local screen=$1 log=$2 n
  shift 2
  xvfb=
  for n in "$@"; do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >"$log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
      [[ -e /tmp/.X11-unix/X$n ]] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.025
    done
    if [[ -e /tmp/.X11-unix/X$n ]] && kill -0 "$xvfb" 2>/dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
  done
  return 1
}
