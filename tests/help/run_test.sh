#!/usr/bin/env bash
# Which programs ./run starts, and where. The build and the programs are stand-ins that only tell that they ran.
set -euo pipefail
top=$(realpath "$(mktemp -d)")
trap 'rm -rf "$top"' EXIT
mkdir -p "$top"/{bin,source/scripts,source/build/dist}
cp "$1" "$top/source/run"
cd "$top"

script() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1" && chmod +x "$1"; }
script bin/cmake ''
script source/scripts/need-packages ''
for program in VESKO VESKODSP VESKHELP; do
    script source/build/dist/$program.EXE "echo -n \"$program \${PWD#$top/};\"; [[ \$1 != /SETUP ]] || eval \"\$SETUP\""
done

# station <drive> <TNC type of the everyday folder> <that of the contest folder>
station() {
    mkdir -p "$VESK_HOME/$1"/{VESKRTTY,VESKTEST}
    echo "-${2}00" >"$VESK_HOME/$1/VESKRTTY/VESKTNC0.HAM"
    echo "-${3}00" >"$VESK_HOME/$1/VESKTEST/VESKTNC0.HAM"
    echo countries >"$VESK_HOME/$1/VESKRTTY/PREFIX.ASC"
}
export -f station
export PATH=$top/bin:$PATH VESK_HOME='my home' SETUP=''

# expect <what ran, and the exit status> [argument]
expect() {
    local ran status=0
    ran=$(source/run "${@:2}" 2>/dev/null) || status=$?
    [[ $ran$status == "$1" ]] || { echo "line ${BASH_LINENO[0]}: expected '$1', got '$ran$status'" && exit 1; }
}
installer='VESKHELP source/build/dist;'

expect 2 nonsense
expect "${installer}1"
SETUP='station E 2 9; false' expect "${installer}1"

: >"$VESK_HOME/E/VESKRTTY/PREFIX.ASC" # broken off in the last step
SETUP='station E 2 9' expect "${installer}VESKO my home/E/VESKRTTY;0"
expect 'VESKO my home/E/VESKRTTY;0'
expect 'VESKODSP my home/E/VESKTEST;0' contest

rm "$VESK_HOME/E/VESKRTTY/PREFIX.ASC" # lost from a station in use
printf '%78s\r\n' 'header*' damaged 'QSO*' >"$VESK_HOME/E/VESKRTTY/LOGI.ASC"
expect 'VESKO my home/E/VESKRTTY;0'
