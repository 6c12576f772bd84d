#!/usr/bin/env bash
# Kill test: KILL_ROUNDS (200) kills (SIGKILL) at random moments, a third of each kind:
# - the program during its exit, which saves config.txt and logs the exit banner;
# - the program during its start-up, which purges Logfile.txt, writes the default driver file
#   (KUKWF_VEK95.txt) over a missing or invalid one and restores the missing lookup tables
#   from their default copies;
# - vmc-filewriter, the program's own writers of what an operator's work changes (the password
#   file win.ini after a password change, a lookup table after a calibration, a driver file)
#   writing each file between two contents without end.
# Afterwards each file must be the old content or the new one, never torn, and Logfile.txt
# whole lines. The program polls a simulated unit meanwhile, and confirmations are off
# (settings field 20), so an exit asks nothing. The SSPA description files are only read.
# A kill between a save's link of its new content under a temporary name (the file's name, a
# dot, six letters) and the rename over the file leaves that temporary; the rounds leave them
# where they are, so each start-up meets those of the rounds before. After the rounds the
# writers' temporaries are put beside the program's files of the same names and the program
# starts once more: it must remove every one (the count before and after is printed) but a
# temporary whose six letters are one case or capitalised, as a person's copy is named
# ("backup", "BACKUP", "Backup"): the start-up keeps those, and 3 in 64 temporaries come out so.
# Not part of scripts/test; build first.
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
writer="$build/tools/vmc-filewriter"
for f in "$program" "$sim" "$check" "$killat" "$writer"; do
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
driver="KUKWF_VEK95.txt"
tables=("KUKWF IFInTable.txt" "KUKWF RFOutTable.txt")
rm -f "$dir/$driver" "$dir/${tables[0]}" "$dir/${tables[1]}"
# An invalid driver file, which the start-up replaces with the default.
printf 'not a driver record\r\n' >"$dir/driver.bad"
# The writers' folder and the two contents of each of their files.
wdir="$dir/writers" wkept="$dir/writers.kept"
written=("win.ini" "KUKWF IFInTable.txt" "KUKWF_VEK95.txt")
mkdir -p "$wdir" "$wkept"
# The old record: the log kept one day, last counted yesterday, so every start-up empties it;
# confirmations off. The new record is what a clean exit writes.
yesterday="$(date -d yesterday +%Y-%m-%d)"
printf '"KUKWF_VEK95.txt","999","001",1,#FALSE#,"9600",1,0,#%s#,1,"QTW5718004","1",#FALSE#,"KUKWF",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"QTW354x4xx","QTW8954xxx","None",-20,30,2000,0,"None",#TRUE#\r\n' \
  "$yesterday" >"$dir/config.old"
printf '\r\n' >"$dir/Logfile.purged"  # what the purge writes, before the start-up's lines
for i in $(seq 30); do printf 'Date: 01/01/2026 Time: 10:00:%02d Status Update of KUKWF-ID: 001 :  line %d\r\n' "$i" "$i"; done >"$dir/Logfile.old"

"$sim" --folder "$dir" --family KUKWF --address 001 >"$dir/sim.out" 2>&1 &
sim_pid=$!
for _ in $(seq 50); do [[ -e "$dir/COM1" ]] && break; sleep 0.1; done

now_us() { echo $(( $(date +%s%N) / 1000 )); }
rand_us() { echo $(( (RANDOM * 32768 + RANDOM) % ($1 + 1) )); }
fresh_files() {
  cp "$dir/config.old" "$dir/config.txt"
  cp "$dir/Logfile.old" "$dir/Logfile.txt"
}
# Before a start-up round: the tables missing, the driver file missing or invalid (by turns).
startup_files() {
  rm -f "$dir/${tables[0]}" "$dir/${tables[1]}" "$dir/$driver"
  if (( $1 )); then cp "$dir/driver.bad" "$dir/$driver"; fi
}
# All three written by the start-up.
startup_written() { [[ -e "$dir/$driver" ]] && ! cmp -s "$dir/$driver" "$dir/driver.bad" && [[ -e "$dir/${tables[0]}" && -e "$dir/${tables[1]}" ]]; }
start_program() {
  (cd "$dir" && QT_QPA_PLATFORM=offscreen exec ./veskar-mc) >/dev/null 2>&1 &
  prog_pid=$!
}
# The old lines gone: the purge has run (the start-up lines come just before it).
purged() { ! grep -q ':  line 30' "$dir/Logfile.txt" 2>/dev/null; }
wait_purged() { for _ in $(seq 5000); do purged && return 0; sleep 0.001; done; return 1; }
# Waits for the program; its exit status in $status.
finish() { set +e; wait "$prog_pid" 2>/dev/null; status=$?; set -e; prog_pid=""; }

# Calibration: how long a start-up takes to its purge and to its driver and table files; and
# what a clean exit and a clean start-up write.
purge_us=0
for n in 1 2 3; do
  fresh_files
  startup_files $(( n % 2 ))
  t0="$(now_us)"; start_program
  wait_purged || { echo "killtest: the program never purged its log" >&2; exit 1; }
  for _ in $(seq 5000); do startup_written && break; sleep 0.001; done
  startup_written || { echo "killtest: the start-up wrote no driver file or tables" >&2; exit 1; }
  t1="$(now_us)"; (( t1 - t0 > purge_us )) && purge_us=$(( t1 - t0 ))
  sleep 0.5
  kill -TERM "$prog_pid"; finish
  [[ "$status" == 0 ]] || { echo "killtest: a clean exit ended with $status" >&2; exit 1; }
done
cp "$dir/config.txt" "$dir/config.new"
"$check" config "$dir/config.new" >/dev/null || { echo "killtest: a clean exit wrote a bad record" >&2; exit 1; }
cmp -s "$dir/config.old" "$dir/config.new" && { echo "killtest: the exit record equals the old one" >&2; exit 1; }
cp "$dir/$driver" "$dir/driver.new"
for t in "${tables[@]}"; do cmp -s "$dir/$t" "$dir/Default $t" || { echo "killtest: $t is not its default copy" >&2; exit 1; }; done
# The writers' two contents of each file.
"$writer" --prepare "$wdir" "$wkept" || { echo "killtest: vmc-filewriter cannot write" >&2; exit 1; }
echo "killtest: $rounds rounds in $dir; start-up to its files up to ${purge_us} us, kills up to ${exit_window} us into an exit"

torn=0 config_old=0 config_new=0 log_torn=0 log_old=0 log_purged=0 killed=0 ended=0
driver_old=0 driver_new=0 driver_torn=0 table_old=0 table_new=0 table_torn=0
declare -A w_a w_b w_torn
for f in "${written[@]}"; do w_a[$f]=0 w_b[$f]=0 w_torn[$f]=0; done
# The temporaries in a folder: a file the program writes (or any file there), a dot and six
# letters.
stems=(config.txt Logfile.txt Logfile1.txt "${written[@]}" "${tables[@]}")
temporaries() {  # DIR -> one name a line
  local e stem s
  for e in "$1"/*; do
    [[ -f "$e" && ! -L "$e" && "${e##*/}" =~ ^(.+)\.[A-Za-z]{6}$ ]] || continue
    stem="${BASH_REMATCH[1]}"
    for s in "${stems[@]}"; do [[ "$stem" == "$s" ]] && { echo "${e##*/}"; continue 2; }; done
    [[ -f "$1/$stem" ]] && echo "${e##*/}"
  done
}
# Each temporary once, when first seen, and whether it holds one whole content of its file.
declare -A seen
leftovers=0 leftovers_whole=0
note_temporaries() {  # DIR CONTENT...
  local t c d="$1"; shift
  while IFS= read -r t; do
    [[ -n "$t" && -z "${seen[$d/$t]:-}" ]] || continue
    seen[$d/$t]=1; leftovers=$((leftovers + 1))
    for c in "$@"; do cmp -s "$d/$t" "$c" && { leftovers_whole=$((leftovers_whole + 1)); break; }; done
  done < <(temporaries "$d")
}
# Classifies a file against its old and new content (a missing file for an empty old path).
classify() {  # FILE OLD NEW -> old|new|torn
  if [[ -z "$2" ]]; then [[ -e "$1" ]] || { echo old; return; }
  elif cmp -s "$1" "$2"; then echo old; return; fi
  if cmp -s "$1" "$3"; then echo new
  else echo torn; fi
}
for round in $(seq "$rounds"); do
  kind=$(( round % 3 ))
  if (( kind == 0 )); then
    # The writers, killed at a random moment in their first 200 ms.
    "$writer" --prepare "$wdir" "$wkept" >/dev/null 2>&1 || true
    "$writer" "$wdir" "$wkept" &
    prog_pid=$!
    "$killat" "$prog_pid" "$(rand_us 200000)" none || true
    finish
    if [[ "$status" == 137 ]]; then killed=$((killed + 1)); else ended=$((ended + 1)); fi
    for f in "${written[@]}"; do
      case "$(classify "$wdir/$f" "$wkept/$f.a" "$wkept/$f.b")" in
        old) w_a[$f]=$(( w_a[$f] + 1 )) ;;
        new) w_b[$f]=$(( w_b[$f] + 1 )) ;;
        *) w_torn[$f]=$(( w_torn[$f] + 1 )); cp "$wdir/$f" "$dir/torn.$round.$f" 2>/dev/null || true ;;
      esac
    done
    note_temporaries "$wdir" "$wkept"/*.a "$wkept"/*.b
    continue
  fi
  fresh_files
  if (( kind == 2 )); then startup_files $(( round % 2 )); fi
  start_program
  if (( kind == 1 )); then
    # During the exit: SIGTERM, then SIGKILL a random moment later.
    wait_purged || true
    sleep 0.$(( RANDOM % 3 + 2 ))
    "$killat" "$prog_pid" "$(rand_us "$exit_window")" TERM || true
  else
    # During the start-up: its purge, driver file and tables.
    "$killat" "$prog_pid" "$(rand_us $(( purge_us * 6 / 5 )))" none || true
  fi
  finish
  if [[ "$status" == 137 ]]; then killed=$((killed + 1)); else ended=$((ended + 1)); fi
  if (( kind == 2 )); then
    old_driver=""; (( round % 2 )) && old_driver="$dir/driver.bad"
    case "$(classify "$dir/$driver" "$old_driver" "$dir/driver.new")" in
      old) driver_old=$((driver_old + 1)) ;; new) driver_new=$((driver_new + 1)) ;;
      *) driver_torn=$((driver_torn + 1)); cp "$dir/$driver" "$dir/driver.torn.$round" ;;
    esac
    for t in "${tables[@]}"; do
      case "$(classify "$dir/$t" "" "$dir/Default $t")" in
        old) table_old=$((table_old + 1)) ;; new) table_new=$((table_new + 1)) ;;
        *) table_torn=$((table_torn + 1)); cp "$dir/$t" "$dir/table.torn.$round" ;;
      esac
    done
  fi

  if cmp -s "$dir/config.txt" "$dir/config.old"; then config_old=$((config_old + 1))
  elif cmp -s "$dir/config.txt" "$dir/config.new"; then config_new=$((config_new + 1))
  else torn=$((torn + 1)); cp "$dir/config.txt" "$dir/config.torn.$round"; fi
  "$check" config "$dir/config.txt" >/dev/null || { torn=$((torn + 1)); cp "$dir/config.txt" "$dir/config.bad.$round"; }
  if ! "$check" log "$dir/Logfile.txt" >/dev/null; then log_torn=$((log_torn + 1)); cp "$dir/Logfile.txt" "$dir/Logfile.torn.$round"
  elif purged; then log_purged=$((log_purged + 1)); else log_old=$((log_old + 1)); fi
  note_temporaries "$dir" "$dir/config.old" "$dir/config.new" "$dir/Logfile.purged" "$dir/driver.new" "$dir/Default ${tables[0]}" "$dir/Default ${tables[1]}"
done

# The last start: the writers' temporaries beside the program's files, then a start-up ended
# with SIGTERM once it has purged its log (after the removal).
declare -A from_writers
while IFS= read -r t; do mv "$wdir/$t" "$dir/$t"; from_writers[$t]=1; done < <(temporaries "$wdir")
before_names=$(temporaries "$dir")
before=$(grep -c . <<<"$before_names" || true)
fresh_files
start_program
wait_purged || true
sleep 0.5
kill -TERM "$prog_pid"; finish
last_status=$status
remaining=$(temporaries "$dir" | grep -c . || true)

writer_torn=0
for f in "${written[@]}"; do writer_torn=$(( writer_torn + w_torn[$f] )); done
echo "== kill test: $rounds rounds ($(( (rounds + 2) / 3 )) during exits, $(( (rounds + 1) / 3 )) during start-ups, $(( rounds / 3 )) of the writers)"
echo "  killed while running  $killed (the rest had ended: $ended)"
echo "  config.txt            old record $config_old, new record $config_new, torn $torn"
echo "  Logfile.txt           as before $log_old, purged $log_purged, torn $log_torn"
echo "  $driver       (start-up) old $driver_old, default $driver_new, torn $driver_torn"
echo "  lookup tables         (start-up, two a round) missing $table_old, restored $table_new, torn $table_torn"
for f in "${written[@]}"; do
  printf '  %-21s (writers) first %d, second %d, torn %d\n' "$f" "${w_a[$f]}" "${w_b[$f]}" "${w_torn[$f]}"
done
echo "  temporaries           $leftovers left beside the files by kills in mid-save, $leftovers_whole of them a whole content (never read)"
echo "  last start            $before temporaries before it, $remaining after (exit $last_status)"
while IFS= read -r t; do
  [[ -n "$t" ]] && echo "    before: $t (left by $([[ -n "${from_writers[$t]:-}" ]] && echo the writers || echo the program))"
done <<<"$before_names"
kept=0
while IFS= read -r t; do
  [[ -n "$t" ]] || continue
  l="${t: -6}"
  if [[ "$l" =~ ^([a-z]{6}|[A-Z]{6}|[A-Z][a-z]{5})$ ]]; then
    echo "    left: $t (one case or capitalised: kept as a person's copy would be)"
    kept=$(( kept + 1 ))
  else echo "    left: $t"; fi
done < <(temporaries "$dir")
trap - EXIT
cleanup
(( torn == 0 && log_torn == 0 && driver_torn == 0 && table_torn == 0 && writer_torn == 0 && remaining == kept && last_status == 0 ))
