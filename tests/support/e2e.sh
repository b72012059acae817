# Shared by the end-to-end scripts: running programs of a build tree's Wine prefix, driving
# their windows, and counting checks. Source it after setting arch, build_dir, driver, root
# and story (--story or empty). A script that sets wine_locale (de_DE.UTF-8, he_IL.UTF-8) runs
# the programs on a Windows of that language (tools/wine-run --locale); driver_locale does the
# same for the UI driver, whose texts are then in that language's ANSI code page. The driver's
# arguments reach it as UTF-8 only on the machine's own locale: under another one, pass ASCII.

prefix_args=(--arch="$arch" --build-dir="$build_dir")
failures=0

wine_run() { "$root/tools/wine-run" "${prefix_args[@]}" ${wine_locale:+--locale="$wine_locale"} "$@"; }
drive() {
  "$root/tools/wine-run" "${prefix_args[@]}" ${driver_locale:+--locale="$driver_locale"} "$driver" "$@" |
    tr -d '\r'
}
say() { [[ $story == --story ]] && echo "$@"; return 0; }
pass() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
expect() {
  local what=$1 got=$2 wanted=$3
  if [[ $got == "$wanted" ]]; then pass "$what: $got"; else fail "$what: got '$got', expected '$wanted'"; fi
}
# Windows line ends for the files the programs read.
write_crlf() { sed 's/$/\r/' >"$1"; }

# lang_value FILE SECTION KEY: a text of a language file as Setup looks it up: sections and keys
# ignoring the case of ASCII letters, blanks around them and around the value trimmed, the
# first of a repeated key; nothing when it is missing. The bytes stay as the file has them.
lang_value() {
  LC_ALL=C awk -v section="$2" -v key="$3" '
    function trim(text) { gsub(/^[ \t]+|[ \t]+$/, "", text); return text }
    { line = trim($0); sub(/\r$/, "", line); line = trim(line) }
    line == "" || line ~ /^;/ { next }
    line ~ /^\[.*\]$/ { inside = toupper(trim(substr(line, 2, length(line) - 2))) == toupper(section); next }
    inside && index(line, "=") > 0 {
      if (toupper(trim(substr(line, 1, index(line, "=") - 1))) == toupper(key)) {
        print trim(substr(line, index(line, "=") + 1)); exit
      }
    }' "$1"
}

# shown_text: the text of standard input as a text pane shows it, for comparing: the markup
# (<b>, </b>, <p>, \n) and the line breaks left out.
shown_text() { LC_ALL=C sed -e 's/<[bB]>//g' -e 's#</[bB]>##g' -e 's/<[pP]>//g' -e 's/\\n//g' | tr -d '\r\n'; }

# What a wizard shows against its language file: set `lng` (the file), `text_codepage` (its
# code page, for readable output), `w` (the window) and `product` (for PROG_NAME) first.
lang_text() { lang_value "$lng" "$1" "$2"; }
readable() { iconv -f "$text_codepage" -t utf-8 2>/dev/null || cat; }
# same WHAT GOT WANTED: the control shows exactly the file's text.
same() {
  if [[ -n $3 && $2 == "$3" ]]; then
    pass "$1: $(readable <<<"$2")"
  else
    fail "$1: got '$(readable <<<"$2")', expected '$(readable <<<"$3")'"
  fi
}
# label CONTROL SECTION KEY: a caption, a label or a button shows the text as it stands.
label() { same "$1 ($2 $3)" "$(drive get-text $w "$1")" "$(lang_text "$2" "$3")"; }
# shown CONTROL SECTION KEY: a text pane holds the text, markup turned into its look.
shown() {
  local got wanted
  got=$(drive get-text $w "$1" | shown_text)
  wanted=$(lang_text "$2" "$3" | sed "s/PROG_NAME/$product/g" | shown_text)
  if [[ -n $wanted && $got == *"$wanted"* ]]; then
    pass "$1 shows $2 $3: $(readable <<<"${wanted:0:60}")..."
  else
    fail "$1 does not show $2 $3 '$(readable <<<"$wanted")'; it shows '$(readable <<<"$got")'"
  fi
}

# Exit 77 (skipped) when this machine cannot run the tree's programs.
skip_unless_runnable() {
  wine_run cmd.exe /c exit 0 >/dev/null 2>&1
  if [[ $? -eq 125 ]]; then
    echo "this machine cannot run the $arch tree's programs: skipped"
    exit 77
  fi
}

# The closing line and exit code: $1 names the script's checks.
finish_checks() {
  if [[ $failures -gt 0 ]]; then
    echo "$1: $failures failed"
    exit 1
  fi
  echo "$1: all passed"
}

# prefix_snapshot OUT [PATH...]: the prefix as a sorted list in OUT: every file and folder
# under drive_c, and every registry key and value of the machine and the user. Left out: Wine's
# own temporary and cache folders, registry parts that Wine itself rewrites, and each PATH
# (relative to drive_c, such as an installation medium laid out in the prefix). Wine's console
# settings, graphics driver choice and the display devices it enumerates change with the
# tools' runs, not with the programs. The wineserver
# is stopped first so that the registry files are written out.
prefix_snapshot() {
  local out=$1 path
  shift
  local skip=()
  for path in "$@"; do skip+=(-path "./$path" -prune -o); done
  wine_run --shutdown
  {
    (cd "$build_dir/wineprefix/drive_c" && find . "${skip[@]}" -path ./windows/temp -prune \
       -o -path './users/*/Temp' -prune -o -path './users/*/AppData/Local/Temp' -prune -o -print) |
      sed 's/^/file: /'
    for hive in system.reg user.reg; do
      # Key lines lose their time stamps; the time stamp lines themselves go.
      sed -e '/^#time=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' "$build_dir/wineprefix/$hive" |
        awk -v hive="$hive" '/^\[/ { key = $0; print hive ": " key; next }
                             /^"/ || /^@/ { print hive ": " key " " $0 }'
    done
  } | grep -v -e 'MountedDevices' -e 'Session Manager\\\\Environment' -e 'DynData' \
        -e 'Perflib' -e 'DriverDateData' -e 'Explorer\\\\UserAssist' -e 'ShellNoRoam' -e 'Wine\\\\Fonts' \
        -e 'Windows NT\\\\CurrentVersion\\\\Fonts' -e '^user.reg: \[Console\]' -e 'Wine\\\\Drivers' \
        -e 'Control\\\\Class\\\\' -e 'CurrentControlSet\\\\Enum\\\\' -e 'Control\\\\Video' \
        -e '^system.reg: \[Hardware' |
    sort >"$out"
}

# snapshot_difference BEFORE AFTER: the lines that differ ("<" gone, ">" new).
snapshot_difference() { diff "$1" "$2" | grep '^[<>]'; return 0; }

# unexplained_difference DIFFERENCE [PATTERN ...]: the lines of a snapshot difference that
# neither the grep PATTERNs nor the two parent keys that an installation leaves behind on purpose
# (Software\Korvan and the ARPCache key, both empty) explain.
unexplained_difference() {
  local difference=$1 explained=(-e '^$' -e '^> system.reg: \[Software\\\\Korvan\]$'
    -e '^> system.reg: \[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Management\\\\ARPCache\]$')
  shift
  for pattern in "$@"; do explained+=(-e "$pattern"); done
  printf '%s\n' "$difference" | grep -v "${explained[@]}"
  return 0
}

# registered_uninstall_command ENTRY: the "UnInstallString" of an uninstall entry.
registered_uninstall_command() {
  wine_run reg query "$1" /v UnInstallString 2>/dev/null | tr -d '\r' |
    sed -n 's/.*UnInstallString *REG_SZ *//p'
}

# write_uninstall_batch COMMAND: C:\korvan-uninstall.bat runs the registered command line.
# Windows hands that line to the system as it is; Wine would escape its quotes on the way from
# this shell, so the line goes into a batch file, which the command processor reads like a typed
# command line.
uninstall_batch='C:\korvan-uninstall.bat'
write_uninstall_batch() { printf '%s\r\n' "$1" >"$build_dir/wineprefix/drive_c/korvan-uninstall.bat"; }
remove_uninstall_batch() { rm -f "$build_dir/wineprefix/drive_c/korvan-uninstall.bat"; }

# run_registered_uninstall COMMAND PRODUCT [CONFIRM [YES [ON_COMPLETED]]]: runs an uninstall
# command line as Windows does, confirms (the box's caption CONFIRM and button YES, by default
# "Confirm" and "Yes": the installed language's), waits for the end of the run (a failure box
# counts as a failure), runs the command ON_COMPLETED with the window's caption when one is
# given, and closes the window, which lets the uninstaller remove itself.
run_registered_uninstall() {
  local command=$1 product=$2 window="UnInstall - $2" confirm=${3:-Confirm} yes=${4:-Yes}
  local on_completed=${5:-} pid
  write_uninstall_batch "$command"
  wine_run cmd.exe /c "$uninstall_batch" </dev/null >/dev/null 2>&1 &
  pid=$!
  if drive wait-box "$confirm" 30 >/dev/null; then
    drive answer-box "$confirm" "$yes" >/dev/null
    drive wait-window "$window" 30 >/dev/null || fail "no uninstaller window"
    for _ in $(seq 60); do
      [[ $(drive get-state "$window" CompletedLabel 2>/dev/null) == *" visible" ]] && break
      if drive wait-box Error 0 >/dev/null 2>&1; then
        fail "the uninstaller reported failures: $(drive box-text Error | tr -s ' \r\n' ' ')"
        drive answer-box Error OK >/dev/null
      fi
      sleep 0.5
    done
    [[ -n $on_completed ]] && "$on_completed" "$window"
    drive click "$window" CloseButton >/dev/null
  else
    fail "no confirmation from the uninstaller"
  fi
  wait "$pid" 2>/dev/null
  remove_uninstall_batch
}

# registered_value ENTRY NAME: the data of one value of an uninstall entry as reg query shows
# it (REG_DWORD as 0x...); "" when it is missing.
registered_value() {
  wine_run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# stop_tree PID: ends a process started in the background here and every process below it (a
# Windows program runs under the wine-run script and its shell, and starts its own children).
stop_tree() {
  local child
  for child in $(pgrep -P "$1"); do stop_tree "$child"; done
  kill "$1" 2>/dev/null
  return 0
}

# start_windows_command COMMAND OUT: starts a command line as Windows (or a deployment tool)
# runs it, through the command processor, in the background (its process id in started_pid);
# the processor's report of the exit code goes to OUT, for windows_exit_code.
start_windows_command() {
  write_uninstall_batch "$1"
  printf 'echo exit code %%errorlevel%%\r\n' >>"$build_dir/wineprefix/drive_c/korvan-uninstall.bat"
  wine_run cmd.exe /c "$uninstall_batch" </dev/null >"$2" 2>/dev/null &
  started_pid=$!
}
# windows_exit_code OUT: the program's exit code as Windows reports it (all 32 bits: 3010 stays
# 3010, where a Linux exit status would keep 194).
windows_exit_code() { tr -d '\r' <"$1" | sed -n 's/^exit code \(-\{0,1\}[0-9]*\)$/\1/p' | tail -1; }

# run_windows_command COMMAND [SECONDS]: runs a command line as start_windows_command does,
# answering nothing, and prints its exit code, or "hung" when it has not ended after SECONDS
# (default 60; a box nobody answers).
run_windows_command() {
  local seconds=${2:-60} out
  out=$(mktemp)
  start_windows_command "$1" "$out"
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$started_pid" 2>/dev/null; then
    stop_tree "$started_pid"
    wait "$started_pid" 2>/dev/null
    echo hung
  else
    wait "$started_pid"
    windows_exit_code "$out"
  fi
  rm -f "$out"
  remove_uninstall_batch
}

# run_quiet_uninstall COMMAND: runs the entry's QuietUninstallString as Windows would; prints the
# uninstaller's exit code, or "hung" when it has not ended after 60 s.
run_quiet_uninstall() { run_windows_command "$1" 60; }

# wait_removed PATH [SECONDS]: waits until PATH is gone (an uninstaller removing itself).
wait_removed() {
  for _ in $(seq $((${2:-30} * 2))); do
    [[ -e $1 ]] || return 0
    sleep 0.5
  done
  [[ ! -e $1 ]]
}

# An execute item without conditions: the event, one execution, its two parameters and a
# description. Record fields are separated by ",", parameters by ";", the two by "|".
execute_item() {
  local event=$1 execution=$2 parameter1=$3 parameter2=$4 description=$5
  local record=() parameters=() i
  for i in $(seq 0 20); do record[i]=""; done
  for i in $(seq 0 14); do parameters[i]=""; done
  record[1]=$description
  record[2]=$event
  record[4]=1
  record[19]=1
  record[20]=$execution
  parameters[13]=$parameter1
  parameters[14]=$parameter2
  local IFS=,
  local record_text=",${record[*]},"
  IFS=";"
  echo "SET_PERFORM_EXECUTE_OP(|$record_text|;${parameters[*]};|);"
}
