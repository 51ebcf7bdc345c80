# Sourced by the measuring scripts: how much CPU a process has used, and which wineserver serves a
# prefix.

# utime + stime in clock ticks (getconf CLK_TCK a second), threads that ended included.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# The scheduler's nanoseconds on a CPU, summed over the process's live threads: resolves what
# ticks cannot (one tick is 10 ms).
cpu_ns() {
  local sum=0 t ns
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ < "$t" 2>/dev/null && sum=$(( sum + ns ))
  done
  echo "$sum"
}

# How often the process's live threads were switched out (woken and put to sleep again, or
# preempted): a timer or a stream of events shows here even when it costs next to no time.
switches() {
  awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }' /proc/"$1"/task/*/status 2>/dev/null
}

# The wineserver of a prefix works in a folder named server-<device>-<inode> of the prefix.
server_pid() {  # server_pid [PREFIX]
  local name; name=$(printf 'server-%x-%x' $(stat -c '%d %i' "${1:-$WINEPREFIX}"))
  local pid
  for pid in $(pgrep -f wineserver); do
    [[ "$(readlink "/proc/$pid/cwd")" == */"$name" ]] && { echo "$pid"; return; }
  done
}
