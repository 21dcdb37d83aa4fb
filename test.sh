#!/bin/sh
# Set-up command: installs what is missing (make included), then `make test`.
# Needs nothing but a POSIX shell, so it works where make is not installed yet.
set -e
cd "$(dirname "$0")"
sh scripts/install-deps.sh
exec make test
