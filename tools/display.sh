# Starts a private Xvfb display and exports DISPLAY; xvfb_stop ends it (by its process id).
# Xvfb picks a free display itself (-displayfd), so runs side by side never share one.
xvfb_pid=
xvfb_start() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  xvfb_pid=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$ready" ] && grep -q '^[0-9][0-9]*$' "$ready"; then
      export DISPLAY=:$(cat "$ready")
      rm -f "$ready"
      return 0
    fi
    kill -0 $xvfb_pid 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$ready"
  echo "display: Xvfb did not start" >&2
  return 1
}
xvfb_stop() { [ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; xvfb_pid=; }

# Saves what the display shows as a PNG: the root window, then every viewable top-level window
# captured by its own id and pasted at its place, from the bottom of the stack to the top. Xvfb
# keeps some windows (Wine's message boxes, drop-down lists and some dialogs, which have a visual
# of their own) off screen in a pixmap, where a capture of the root sees black.
screenshot() {
  local out=$1 tmp id x y w h rw rh cx cy cw ch
  tmp=$(mktemp -d)
  xwd -root -silent | xwdtopnm >"$tmp/shot.pnm" 2>/dev/null
  read -r rw rh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  # xwininfo lists the children of the root from the top of the stack down.
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}' | tac); do
    read -r x y w h < <(xwininfo -id "$id" 2>/dev/null | awk '
      /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2}
      /Height:/ {h=$2} /Map State: IsViewable/ {v=1} END {if (v) print x, y, w, h}') || continue
    [ -n "${h:-}" ] || continue
    # The part of the window that lies on the screen.
    cx=$((x < 0 ? -x : 0)) cy=$((y < 0 ? -y : 0))
    cw=$(( (x + w > rw ? rw - x : w) - cx )) ch=$(( (y + h > rh ? rh - y : h) - cy ))
    [ "$cw" -gt 0 ] && [ "$ch" -gt 0 ] || continue
    xwd -id "$id" -silent 2>/dev/null | xwdtopnm 2>/dev/null |
      pamcut -left "$cx" -top "$cy" -width "$cw" -height "$ch" >"$tmp/window.pnm" 2>/dev/null || continue
    pnmpaste "$tmp/window.pnm" $((x + cx)) $((y + cy)) "$tmp/shot.pnm" >"$tmp/next.pnm" 2>/dev/null &&
      mv "$tmp/next.pnm" "$tmp/shot.pnm"
    unset h
  done
  pnmtopng "$tmp/shot.pnm" >"$out" 2>/dev/null
  rm -rf "$tmp"
}
