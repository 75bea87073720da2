#!/bin/sh
# usage: check-includes.sh 'engine/scene|game|...' FOLDER...
# Fails when a file below one of the FOLDERs includes a file below one of the folders named first.
forbidden=$1
shift
if [ -n "$forbidden" ] && grep -rnE "^#include \"($forbidden)/" "$@"; then
    echo "error: $* may not include the layers above or beside them" >&2
    exit 1
fi
exit 0
