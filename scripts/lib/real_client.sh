# Sourced by the scripts that drive the real client under Xvfb (scripts/measure,
# scripts/soak): waiting for a log line, Xvfb started, and the way into the world as a
# player takes it. The caller sets SCRIPT (its name, for messages) and PIDS (the processes
# its clean-up stops).

now_ms() { date +%s%3N; }

# Waits up to $3 seconds for $4 (default 1) lines holding $2 in the file $1; ends the
# script when they do not come.
wait_for() {
  local file="$1" text="$2" limit="$3" count="${4:-1}" start found
  start=$(now_ms)
  while :; do
    found=$(grep -cF -- "$text" "$file" 2>/dev/null || true)
    (( ${found:-0} >= count )) && return 0
    if (( $(now_ms) - start > limit * 1000 )); then
      echo "$SCRIPT: no \"$text\" in $file after ${limit} s" >&2
      tail -20 "$file" >&2
      exit 1
    fi
    sleep 0.02
  done
}

# Xvfb on a free display, its files in the folder $1; exports DISPLAY.
start_xvfb() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  PIDS+=($!)
  exec 3>&-
  for _ in $(seq 200); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || { echo "$SCRIPT: Xvfb did not start" >&2; cat "$1/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$1/display")"
}

xdo() { xdotool "$@" >/dev/null; }

# From the connect window (the client's log is $1) into the world: account $2, password
# $3, the list's first character played and its name $4 typed back, standing at $5 $6; a
# tip over the map put away.
enter_the_world() {
  local log="$1" account="$2" password="$3" character="$4" x y
  xdo search --sync --name "Kalvoria MO" windowfocus --sync
  xdo type --delay 30 "$account"
  xdo key Tab
  xdo type --delay 30 "$password"
  xdo key Return
  wait_for "$log" "kalvoria: FrmCuenta shown" 60
  # A pause after each pointer move, so that a loaded machine sees the move before the press.
  for point in "100 103" "445 106"; do
    read -r x y <<<"$point"
    xdo search --name "Kalvoria MO" mousemove --window %1 "$x" "$y"
    sleep 0.5
    xdo mousedown 1
    sleep 0.2
    xdo mouseup 1
    sleep 0.5
  done
  wait_for "$log" "kalvoria: input box shown" 60
  xdo type --delay 30 "$character"
  xdo key Return
  wait_for "$log" "kalvoria: frmMain shown" 60
  wait_for "$log" "kalvoria: position $5 $6" 60
  sleep 2
  if grep -qF "kalvoria: frmtip shown" "$log"; then
    xdo key Escape
    wait_for "$log" "kalvoria: frmtip closed" 10
  fi
}
