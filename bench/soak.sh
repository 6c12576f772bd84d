#!/usr/bin/env bash
# Soak test: the built program polls a simulated unit over a pty for half an hour, with a random
# fault every few exchanges (silent, late, wrong checksum, wrong code, another unit's reply,
# noise, truncated, random bytes, the device vanishing behind its link, the device unplugged with
# its link left pointing at nothing for 0.5 s or 10 s and then repointed at a new one). The
# program must poll throughout, recover after every fault on the device of its link (never
# opening another port), never stop, and keep config.txt and Logfile.txt whole.
# Prints the exchanges, faults and recoveries, and the program's processor time and resident
# memory at the start and at the end. Not part of scripts/test; build first (scripts/test or
# cmake --build build).
#
#   bench/soak.sh                     # 30 minutes
#   SOAK_SECONDS=120 bench/soak.sh    # a short one
#
# Settings: SOAK_SECONDS (1800), SOAK_FAULT_GAP (3-8 exchanges between faults), SOAK_FAULTS
# (kinds, comma-separated; all by default), SOAK_FAMILY (KUKWF), SOAK_ADDRESS (001),
# SOAK_STALL_SECONDS (longest quiet line allowed, 20), SOAK_SEED, VMC_BUILD (build folder).
#
# SOAK_LINE picks the line: "unit" (the default, SOAK_FAMILY at SOAK_ADDRESS), "booster" (a
# KUKWF unit with a booster under M&C), "ckwf" (a CKWF unit at "A"), "rcu" (a KUKWF pair
# behind an RCU). Every reading the unit reports is steady but for one state that comes and
# goes every SOAK_TOGGLE_SECONDS (60): so after the start-up the log may hold no status line but
# that state's changes, each once, and the first reading of a held value (pushed past the
# start-up by an early fault, or asked only after failures), once and with the value sent; any
# other is a value of a spoiled reply that got through.
#
#   SOAK_LINE=booster bench/soak.sh   # and ckwf, rcu: they may run side by side
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VMC_BUILD:-$root/build}"
seconds="${SOAK_SECONDS:-1800}"
gap="${SOAK_FAULT_GAP:-3-8}"
family="${SOAK_FAMILY:-KUKWF}"
address="${SOAK_ADDRESS:-001}"
stall="${SOAK_STALL_SECONDS:-20}"
seed="${SOAK_SEED:-$RANDOM}"
kind="${SOAK_LINE:-unit}"
toggle_s="${SOAK_TOGGLE_SECONDS:-60}"
warmup=10
# By line: settings fields to change, simulator options, and the alarm that comes and goes
# (its two data, and what its log line holds).
fields=() simopts=()
case "$kind" in
  unit) ;;
  booster)
    family=KUKWF address=001
    fields=(23 '"QZVxxxxxxx-SM"'); simopts=(--booster) ;;
  ckwf)
    family=CKWF address=A
    fields=(22 '"QTW5718004"') ;;
  rcu)
    family=KUKWF address=001
    fields=(13 '#TRUE#'); simopts=(--rcu --unit-b 002) ;;
  *) echo "soak: SOAK_LINE is unit, booster, ckwf or rcu" >&2; exit 2 ;;
esac
# The unit's readings held still (the booster's too, so that the readings its reply shares with
# the unit's stay the same) and one state that comes and goes, by line: the transmit-level
# alarm (field 3, bit 5) of a single unit; with a booster, whose reply paints the amplifier,
# the up-converter's attenuation (field 15: 12.5 and 13.5 dB); the CKWF fan alarm (byte 4, bit
# 1); the RCU's report of Unit A's receive path (the RCU picture logs nothing of it; both
# units' status is read every cycle, so each unit's first readings may appear, once each).
kukwf_ok=00000000007C803228
logged=1
# The first readings of the held data, each allowed once and with exactly this value: a fault
# in the first exchanges can push one past the start-up, and the held attenuation reply
# (DA=281430446E, module -2 'C, SSPA 35 'C) is asked only after some failures.
kukwf_first=("IF Frequency set to 140 MHz." "FirmWare Version 01.2." "Transmit Frequency = 13860 MHz"
             "Receive Frequency = 11220 MHz" "Downconverter Attenuation Level = 10 dB"
             "L-Band Module Temperature = -2 'C")
steady=()
units=("")      # the units whose first readings are each allowed once, by their log label
alarm_first=""  # the line of the alarm's first state, when that state is logged on a first reading
case "$kind" in
  unit)
    simopts+=(--data DA=281430446E --toggle "AS=$kukwf_ok,00200000007C803228:$toggle_s")
    alarm_pattern="Tx Level Alarm\|Tx Output Power"
    steady=("${kukwf_first[@]}" "Upconverter Attenuation Level = 12.5 dB" "SSPA Temperature = 35 'C") ;;
  booster)
    simopts+=(--data DA=281430446E --data BD=0064963380FF80336699CC
              --toggle "AS=$kukwf_ok,00000000007C803628:$toggle_s")
    alarm_pattern="Upconverter Attenuation Level" alarm_first="Upconverter Attenuation Level = 12.5 dB"
    steady=("${kukwf_first[@]}" "Booster-ID: 801 : SSPA ON") ;;  # the booster's reading is the SSPA's
  rcu)
    simopts+=(--data DA=281430446E --toggle "H=485F302148484848,485D302148484848:$toggle_s")
    alarm_pattern="RCU" logged=0 units=("ID: 001 :" "ID: 002 :")
    steady=("${kukwf_first[@]}" "Upconverter Attenuation Level = 12.5 dB" "SSPA Temperature = 35 'C" "SSPA ON") ;;
  ckwf)
    simopts+=(--toggle "S=7E2D0602080400,7E2D0600080400:$toggle_s")
    alarm_pattern="Fan Alarm\|Fan OK" ;;
esac

program="$build/bin/veskar-mc"
sim="$build/tools/vmc-unitsim"
check="$build/tools/vmc-filecheck"
for f in "$program" "$sim" "$check"; do
  [[ -x "$f" ]] || { echo "soak: $f is missing; build first" >&2; exit 2; }
done

dir="$(mktemp -d /tmp/vmc-soak.XXXXXX)"
prog_pid="" sim_pid=""
cleanup() {
  [[ -n "$prog_pid" ]] && kill -KILL "$prog_pid" 2>/dev/null || true
  [[ -n "$sim_pid" ]] && kill -TERM "$sim_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# A program folder of its own: the program and its data files, a settings record that polls
# the simulated unit on COM1 without asking for confirmations.
cp -a "$build/bin/." "$dir/"
rm -f "$dir"/config.txt "$dir"/Logfile.txt "$dir"/Logfile1.txt "$dir"/COM*
today="$(date +%Y-%m-%d)"
record="$(printf '"KUKWF_VEK95.txt","999","%s",1,#FALSE#,"9600",999,0,#%s#,1,"QTW5718004","1",#FALSE#,"%s",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"QTW354x4xx","QTW8954xxx","None",-20,30,2000,0,"None",#TRUE#' \
  "$address" "$today" "$family")"
for (( i = 0; i < ${#fields[@]}; i += 2 )); do
  record="$(awk -v n="${fields[i]}" -v v="${fields[i+1]}" 'BEGIN { FS = OFS = "," } { $n = v; print }' <<<"$record")"
done
printf '%s\r\n' "$record" >"$dir/config.txt"

faults=()
[[ -n "${SOAK_FAULTS:-}" ]] && faults=(--faults "$SOAK_FAULTS")
"$sim" --folder "$dir" --family "$family" --address "$address" --random-faults "$gap" "${faults[@]}" \
  "${simopts[@]}" --seed "$seed" --stats "$dir/sim.stats" --log "$dir/sim.log" >"$dir/sim.out" 2>&1 &
sim_pid=$!
for _ in $(seq 50); do [[ -e "$dir/COM1" ]] && break; sleep 0.1; done
[[ -e "$dir/COM1" ]] || { echo "soak: the simulator made no COM1 link" >&2; cat "$dir/sim.out" >&2; exit 1; }

(cd "$dir" && QT_QPA_PLATFORM=offscreen exec ./veskar-mc) >"$dir/program.out" 2>&1 &
prog_pid=$!

tick="$(getconf CLK_TCK)"
cpu_seconds() { awk -v t="$tick" '{ sub(/^.*\) /, ""); printf "%.2f", ($12 + $13) / t }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
stat_of() { awk -F= -v k="$1" '$1 == k { print $2 }' "$dir/sim.stats" 2>/dev/null || true; }
alive() { kill -0 "$prog_pid" 2>/dev/null; }
whole() { "$check" config "$dir/config.txt" >/dev/null && "$check" log "$dir/Logfile.txt" >/dev/null; }
failed=""
fail() { failed="$1"; echo "soak: FAILED: $1" >&2; }
# Any serial device the program holds open but a pty (the link's device) is another port.
other_port() { ls -l "/proc/$prog_pid/fd" 2>/dev/null | awk '/-> \/dev\/tty/ { print $NF }' | head -1; }

echo "soak: $seconds s, $kind line, $family at $address, a fault every $gap exchanges, seed $seed, folder $dir"
sleep "$warmup"
alive || fail "the program ended during start-up"
# The log's status lines from here on are the ones checked.
log_start=$(( $(wc -l <"$dir/Logfile.txt") ))
toggles0="$(stat_of toggles)"
cpu0="$(cpu_seconds "$prog_pid" 2>/dev/null || echo 0)"
rss0="$(rss_kb "$prog_pid" 2>/dev/null || echo 0)"
answered0="$(stat_of answered)"
start="$(date +%s)"
next_report=60
while [[ -z "$failed" ]]; do
  now=$(( $(date +%s) - start ))
  (( now >= seconds )) && break
  sleep 5
  alive || { fail "the program ended"; break; }
  other="$(other_port)"
  [[ -z "$other" ]] || fail "the program opened $other, which its link does not name"
  quiet="$(stat_of since_last_request)"
  if awk -v q="${quiet:-0}" -v s="$stall" 'BEGIN { exit !(q > s) }'; then
    fail "the program sent nothing for ${quiet} s"
  fi
  if (( now >= next_report )); then
    next_report=$(( next_report + 60 ))
    whole || fail "config.txt or Logfile.txt is torn"
    printf 'soak: %5d s  exchanges %s  faults %s  recovered %s  outstanding %s  cpu %s s  rss %s kB\n' \
      "$now" "$(stat_of answered)" "$(stat_of faults)" "$(stat_of recovered_faults)" "$(stat_of outstanding)" \
      "$(cpu_seconds "$prog_pid")" "$(rss_kb "$prog_pid")"
  fi
done
wall=$(( $(date +%s) - start ))

cpu1="$(cpu_seconds "$prog_pid" 2>/dev/null || echo 0)"
rss1="$(rss_kb "$prog_pid" 2>/dev/null || echo 0)"
# The end: SIGTERM ends the program unattended: it saves the settings and logs the banner.
exit_code="none"
if alive; then
  kill -TERM "$prog_pid"
  for _ in $(seq 100); do alive || break; sleep 0.1; done
  if alive; then fail "the program did not exit on SIGTERM"; else
    set +e; wait "$prog_pid"; exit_code=$?; set -e
    prog_pid=""
    [[ "$exit_code" == 0 ]] || fail "the program exited with $exit_code"
  fi
fi
kill -TERM "$sim_pid" 2>/dev/null || true
wait "$sim_pid" 2>/dev/null || true
sim_pid=""
whole || fail "config.txt or Logfile.txt is torn after the exit"
grep -q "M&C software Exit" "$dir/Logfile.txt" || fail "the exit banner is not in the log"

# The status lines after the start-up: each change of the alarm that comes and goes once, and
# nothing else. The log's line for a change names the alarm; every other line is a leak.
tail -n +"$(( log_start + 1 ))" "$dir/Logfile.txt" | tr -d '\r' | grep ' Status Update of ' | sed 's/^.* Status Update of //' \
  >"$dir/status.lines" || true
status_lines=$(wc -l <"$dir/status.lines")
alarm_lines=$(grep -c -i "$alarm_pattern" "$dir/status.lines" || true)
steady_lines=0
for line in "${steady[@]}"; do
  for unit in "${units[@]}"; do
    n=$(grep -F -- "$line" "$dir/status.lines" | grep -c -F -- "$unit" || true)
    (( n <= 1 )) || fail "the steady reading \"$unit $line\" was logged $n times"
    steady_lines=$(( steady_lines + n ))
  done
done
# The alarm's first reading, pushed past the start-up (none in the start-up's lines), is no
# change.
if [[ -n "$alarm_first" ]] && ! head -n "$log_start" "$dir/Logfile.txt" | grep -q -- "$alarm_pattern" &&
   [[ "$(grep -m1 -- "$alarm_pattern" "$dir/status.lines" || true)" == *"$alarm_first" ]]; then
  alarm_lines=$(( alarm_lines - 1 )) steady_lines=$(( steady_lines + 1 ))
fi
other_lines=$(( status_lines - alarm_lines - steady_lines ))
toggles=$(( $(stat_of toggles) - toggles0 ))
(( other_lines == 0 )) || fail "$other_lines status lines hold values the simulator did not send"
# The last change may come too late to be polled.
expected=$(( logged ? toggles : 0 ))
(( alarm_lines == expected || alarm_lines == expected - 1 )) || fail "$toggles changes logged as $alarm_lines lines"

answered="$(stat_of answered)"
faults_total="$(stat_of faults)"
recovered="$(stat_of recovered_faults)"
outstanding="$(stat_of outstanding)"
# Every fault is followed by the poll cycle moving on again; only a run of faults in the last
# few exchanges may still be waiting for it.
(( ${answered:-0} > ${answered0:-0} )) || fail "no exchanges were made"
(( ${outstanding:-0} <= 3 )) || fail "$outstanding faults were not recovered from"

echo "== soak result: ${failed:-PASSED}"
printf '  wall time            %d s (after %d s of start-up)\n' "$wall" "$warmup"
printf '  exchanges            %s (%s clean), %s requests on the line\n' "$answered" "$(stat_of clean)" "$(stat_of requests)"
printf '  faults injected      %s:' "$faults_total"
for k in silent late checksum code address noise truncated burst vanish unplug; do printf ' %s %s' "$k" "$(stat_of "fault_$k")"; done
printf '\n  recoveries           %s runs of faults, %s of %s faults recovered, %s outstanding at the end\n' \
  "$(stat_of recoveries)" "$recovered" "$faults_total" "$outstanding"
printf '  longest recovery     %s s\n' "$(stat_of longest_recovery)"
printf '  status lines         %s after the start-up: %s of the alarm that came and went %s times, %s first readings of the held data, %s others\n' \
  "$status_lines" "$alarm_lines" "$toggles" "$steady_lines" "$other_lines"
printf '  pty renewals         %s (vanished device), %s new ptys plugged in after an unplugging\n' \
  "$(stat_of renewals)" "$(stat_of replugs)"
printf '  processor time       %s s at the start, %s s at the end: %s s over %d s of polling (%s%%)\n' "$cpu0" "$cpu1" \
  "$(awk -v a="$cpu0" -v b="$cpu1" 'BEGIN { printf "%.2f", b - a }')" "$wall" \
  "$(awk -v a="$cpu0" -v b="$cpu1" -v w="$wall" 'BEGIN { printf "%.3f", (w > 0 ? 100 * (b - a) / w : 0) }')"
printf '  resident memory      %s kB at the start, %s kB at the end\n' "$rss0" "$rss1"
printf '  exit on SIGTERM      %s; config.txt and Logfile.txt whole\n' "$exit_code"
printf '  folder               %s (kept)\n' "$dir"
trap - EXIT
cleanup
[[ -z "$failed" ]]
