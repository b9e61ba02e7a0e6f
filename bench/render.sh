#!/usr/bin/env bash
# The command-line renderer on a full map beside Tiled's tmxrasterizer on a
# TMX map of the same size: 75 x 45 tiles of 20 x 20, one 800 x 600 tileset
# picture (our built-in res/images/SMALL.png) and the same tile in every
# cell as examples/Map01. Prints the medians of RUNS runs (default 11) of
# each, taken in turn, the ratio, and the sizes of the two pictures.
#
#   bench/render.sh                        builds the release preset first
#   ZOVRANE_BUILD=build/h bench/render.sh  uses the renderer of that build
#
# tmxrasterizer comes with Debian's "tiled" package; the script installs it
# when it is missing (through sudo when not root).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${RUNS:-11}
if [[ -n "${ZOVRANE_BUILD:-}" ]]; then
  build=$(cd "$root" && cd "$ZOVRANE_BUILD" && pwd)
else
  build=$("$root/scripts/build" release)
fi
render="$build/src/tools/render/zovrane-render"
[[ -x "$render" ]] || { echo "no renderer at $render" >&2; exit 1; }
command -v tmxrasterizer >/dev/null || "$root/scripts/install-deps" tiled >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
map="$root/examples/Map01"
cp "$root/res/images/SMALL.png" "$work/SMALL.png"

# The TMX map: rows 9 to 53 of the map file hold its 45 rows of 75 tile
# numbers. Our tiles run down the atlas's 30-tile columns, Tiled's along
# its 40-tile rows, and Tiled counts from firstgid 1.
awk -v RS='\r\n' '
  NR > 8 && NR <= 53 {
    line = ""
    for (c = 1; c <= NF; c++)
      line = line (c > 1 ? "," : "") (($c % 30) * 40 + int($c / 30) + 1)
    rows[NR - 8] = line
  }
  END {
    print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    print "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"75\" height=\"45\" tilewidth=\"20\" tileheight=\"20\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">"
    print " <tileset firstgid=\"1\" name=\"SMALL\" tilewidth=\"20\" tileheight=\"20\" tilecount=\"1200\" columns=\"40\">"
    print "  <image source=\"SMALL.png\" width=\"800\" height=\"600\"/>"
    print " </tileset>"
    print " <layer id=\"1\" name=\"terrain\" width=\"75\" height=\"45\">"
    print "  <data encoding=\"csv\">"
    for (r = 1; r <= 45; r++)
      print rows[r] (r < 45 ? "," : "")
    print "</data>"
    print " </layer>"
    print "</map>"
  }' "$map" >"$work/Map01.tmx"

# tmxrasterizer is a Qt program: no display, and a runtime folder of its own.
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"

# once NAME COMMAND...: runs it, appends its milliseconds to $work/NAME.
once() {
  local name=$1 start end
  shift
  start=$(date +%s%N)
  "$@" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; return 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >>"$work/$name"
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }

# One run of each first, not counted: the page cache holds both programs.
"$render" "$map" "$work/zovrane.png"
tmxrasterizer "$work/Map01.tmx" "$work/tmx.png" >/dev/null 2>&1
for _ in $(seq "$runs"); do
  once zovrane "$render" "$map" "$work/zovrane.png"
  once tmx tmxrasterizer "$work/Map01.tmx" "$work/tmx.png"
done

ours=$(median "$work/zovrane")
theirs=$(median "$work/tmx")
printf '%-28s %12s %14s\n' program "median (ms)" "picture (B)"
printf '%-28s %12s %14s\n' zovrane-render "$ours" "$(stat -c %s "$work/zovrane.png")"
printf '%-28s %12s %14s\n' tmxrasterizer "$theirs" "$(stat -c %s "$work/tmx.png")"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio %.2f (goal <= 0.3)\n", a / b }'
