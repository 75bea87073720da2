#!/bin/sh
# usage: check-includes.sh FOLDER 'layer|layer'   Fails when a file below FOLDER includes one of those layers.
if grep -rnE "^#include \"($2)/" "$1"; then
    echo "error: $1 may not include the layers above or beside it" >&2
    exit 1
fi
