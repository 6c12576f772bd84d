#!/usr/bin/env bash
# Kill test: the built program is killed (SIGKILL) at random moments during its exit (which saves
# config.txt and logs the exit banner) and during its start-up log purge (which rewrites
# Logfile.txt), KILL_ROUNDS times (200), half of each. Afterwards config.txt must always be the
# old record or the new one, never torn, and Logfile.txt whole lines. The program polls a
# simulated unit meanwhile, and confirmations are off (settings field 20), so an exit asks
# nothing. Not part of scripts/test; build first.
#
#   bench/killtest.sh
#   KILL_ROUNDS=20 bench/killtest.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VMC_BUILD:-$root/build}"
rounds="${KILL_ROUNDS:-200}"
# An exit saves the settings about 2 ms after SIGTERM: the kills fall in the first 4 ms.
exit_window="${KILL_EXIT_WINDOW_US:-4000}"
program="$build/bin/veskar-mc"
sim="$build/tools/vmc-unitsim"
check="$build/tools/vmc-filecheck"
killat="$build/tools/vmc-killat"
for f in "$program" "$sim" "$check" "$killat"; do
  [[ -x "$f" ]] || { echo "killtest: $f is missing; build first" >&2; exit 2; }
done

dir="$(mktemp -d /tmp/vmc-kill.XXXXXX)"
sim_pid="" prog_pid=""
cleanup() {
  [[ -n "$prog_pid" ]] && kill -KILL "$prog_pid" 2>/dev/null || true
  [[ -n "$sim_pid" ]] && kill -TERM "$sim_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

cp -a "$build/bin/." "$dir/"
rm -f "$dir"/config.txt "$dir"/Logfile.txt "$dir"/Logfile1.txt "$dir"/COM*
# The old record: the log kept one day, last counted yesterday, so every start-up empties it;
# confirmations off. The new record is what a clean exit writes.
yesterday="$(date -d yesterday +%Y-%m-%d)"
printf '"KUKWF_VEK95.txt","999","001",1,#FALSE#,"9600",1,0,#%s#,1,"QTW5718004","1",#FALSE#,"KUKWF",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"QTW354x4xx","QTW8954xxx","None",-20,30,2000,0,"None",#TRUE#\r\n' \
  "$yesterday" >"$dir/config.old"
for i in $(seq 30); do printf 'Date: 01/01/2026 Time: 10:00:%02d Status Update of KUKWF-ID: 001 :  line %d\r\n' "$i" "$i"; done >"$dir/Logfile.old"

"$sim" --folder "$dir" --family KUKWF --address 001 >"$dir/sim.out" 2>&1 &
sim_pid=$!
for _ in $(seq 50); do [[ -e "$dir/COM1" ]] && break; sleep 0.1; done

now_us() { echo $(( $(date +%s%N) / 1000 )); }
rand_us() { echo $(( (RANDOM * 32768 + RANDOM) % ($1 + 1) )); }
fresh_files() {
  cp "$dir/config.old" "$dir/config.txt"
  cp "$dir/Logfile.old" "$dir/Logfile.txt"
  rm -f "$dir"/config.txt.* "$dir"/Logfile.txt.*
}
start_program() {
  (cd "$dir" && QT_QPA_PLATFORM=offscreen exec ./veskar-mc) >/dev/null 2>&1 &
  prog_pid=$!
}
# The old lines gone: the purge has run (the start-up lines come just before it).
purged() { ! grep -q ':  line 30' "$dir/Logfile.txt" 2>/dev/null; }
wait_purged() { for _ in $(seq 5000); do purged && return 0; sleep 0.001; done; return 1; }
# Waits for the program; its exit status in $status.
finish() { set +e; wait "$prog_pid" 2>/dev/null; status=$?; set -e; prog_pid=""; }

# Calibration: how long a start-up takes to its purge; and what a clean exit writes.
purge_us=0
for _ in 1 2 3; do
  fresh_files
  t0="$(now_us)"; start_program
  wait_purged || { echo "killtest: the program never purged its log" >&2; exit 1; }
  t1="$(now_us)"; (( t1 - t0 > purge_us )) && purge_us=$(( t1 - t0 ))
  sleep 0.5
  kill -TERM "$prog_pid"; finish
  [[ "$status" == 0 ]] || { echo "killtest: a clean exit ended with $status" >&2; exit 1; }
done
cp "$dir/config.txt" "$dir/config.new"
"$check" config "$dir/config.new" >/dev/null || { echo "killtest: a clean exit wrote a bad record" >&2; exit 1; }
cmp -s "$dir/config.old" "$dir/config.new" && { echo "killtest: the exit record equals the old one" >&2; exit 1; }
echo "killtest: $rounds rounds in $dir; start-up to purge up to ${purge_us} us, kills up to ${exit_window} us into an exit"

torn=0 config_old=0 config_new=0 log_torn=0 log_old=0 log_purged=0 killed=0 ended=0 leftovers=0
for round in $(seq "$rounds"); do
  fresh_files
  start_program
  if (( round % 2 )); then
    # During the exit: SIGTERM, then SIGKILL a random moment later.
    wait_purged || true
    sleep 0.$(( RANDOM % 3 + 2 ))
    "$killat" "$prog_pid" "$(rand_us "$exit_window")" TERM || true
  else
    # During the start-up and its purge.
    "$killat" "$prog_pid" "$(rand_us $(( purge_us * 6 / 5 )))" none || true
  fi
  finish
  if [[ "$status" == 137 ]]; then killed=$((killed + 1)); else ended=$((ended + 1)); fi

  if cmp -s "$dir/config.txt" "$dir/config.old"; then config_old=$((config_old + 1))
  elif cmp -s "$dir/config.txt" "$dir/config.new"; then config_new=$((config_new + 1))
  else torn=$((torn + 1)); cp "$dir/config.txt" "$dir/config.torn.$round"; fi
  "$check" config "$dir/config.txt" >/dev/null || { torn=$((torn + 1)); cp "$dir/config.txt" "$dir/config.bad.$round"; }
  if ! "$check" log "$dir/Logfile.txt" >/dev/null; then log_torn=$((log_torn + 1)); cp "$dir/Logfile.txt" "$dir/Logfile.torn.$round"
  elif purged; then log_purged=$((log_purged + 1)); else log_old=$((log_old + 1)); fi
  leftovers=$(( leftovers + $(find "$dir" -maxdepth 1 \( -name 'config.txt.*' -o -name 'Logfile.txt.*' \) | wc -l) ))
done

echo "== kill test: $rounds rounds ($(( (rounds + 1) / 2 )) during exits, $(( rounds / 2 )) during start-up purges)"
echo "  killed while running  $killed (the rest had ended: $ended)"
echo "  config.txt            old record $config_old, new record $config_new, torn $torn"
echo "  Logfile.txt           as before $log_old, purged $log_purged, torn $log_torn"
echo "  half-written copies   $leftovers left beside the files by kills in mid-write (never read)"
trap - EXIT
cleanup
(( torn == 0 && log_torn == 0 ))
