# shellcheck shell=bash
# Sourced, not run: an X display of the calling script's own, for
# tests/support/run-on-desktop and bench/startup.sh.
#
# start_xvfb SCREEN LOG: starts Xvfb with one screen of SCREEN (as
# 1280x800x24), its output in LOG. Xvfb itself picks a display number no
# other server holds and writes it once it accepts connections (-displayfd),
# so two scripts starting at once never share or lose a display. Waits for
# that number and then for a client to be served on it (a busy machine can
# leave a moment between the two), up to 60 seconds in all; sets xvfb to the
# server's process id and exports DISPLAY; returns 1, with xvfb empty, when
# the server ended or never served.
start_xvfb() {
  local screen=$1 log=$2 numfile n=
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numfile" >"$log" 2>&1 &
  xvfb=$!
  for _ in $(seq 2400); do
    n=$(tr -dc '0-9' <"$numfile")
    [[ -n $n ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.025
  done
  rm -f "$numfile"
  if [[ -n $n ]]; then
    for _ in $(seq 2400); do
      kill -0 "$xvfb" 2>/dev/null || break
      if xprop -display ":$n" -root >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.025
    done
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
  return 1
}
