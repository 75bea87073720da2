#!/bin/sh
# usage: run.sh DRIVER SCRIPT [SEED]   Plays one journey on an empty data folder.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$1" --data-dir "$data" --seed "${3:-1}" --now 2026-01-15T10:00:00 "$2"
