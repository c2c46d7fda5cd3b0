#!/usr/bin/env bash
# After cmake --install, a program started by its link runs, and has the installed data beside its real file.
set -euo pipefail
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

"$1" --install "$2" --prefix "$top/prefix" >/dev/null
cd "$(dirname "$(realpath "$top/prefix/bin/veskhelp")")"
[[ $PWD == */prefix/lib/vesk ]]
VESK_HOME=$top/home PATH=$top/prefix/bin veskhelp README.HAM </dev/null | grep 'THE MANUAL'
