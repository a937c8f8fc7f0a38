# Starts a private Xvfb display and exports DISPLAY; xvfb_stop ends it (by its process id).
xvfb_pid=
xvfb_start() {
  local n=99
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$n
  local i
  for i in $(seq 1 100); do
    [ -e /tmp/.X11-unix/X$n ] && return 0
    kill -0 $xvfb_pid 2>/dev/null || break
    sleep 0.1
  done
  echo "display: Xvfb did not start" >&2
  return 1
}
xvfb_stop() { [ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; xvfb_pid=; }
