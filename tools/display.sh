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
