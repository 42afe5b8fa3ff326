#!/usr/bin/env bash
# Runs a program with its clock starting at a given time (read in TZ; the tests set TZ=UTC)
# and running on from there: libfaketime preloaded directly, with the program in this process's place. The faketime
# wrapper is avoided: it stays as the program's parent and names a semaphore after its own
# process id, which a killed run leaves behind for the next process that gets the same id.
# Usage: fakeclock.sh 'YYYY-MM-DD HH:MM:SS' PROGRAM [ARGUMENTS...]
set -euo pipefail
START=$1
shift
# ld.so expands $LIB to the system's library folder (lib/x86_64-linux-gnu on Debian).
# shellcheck disable=SC2016
export LD_PRELOAD='/usr/$LIB/faketime/libfaketime.so.1'"${LD_PRELOAD:+:$LD_PRELOAD}"
export FAKETIME="@$START"
exec "$@"
