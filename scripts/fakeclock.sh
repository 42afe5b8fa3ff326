#!/usr/bin/env bash
# Runs a program with its clock starting at a given time (read in TZ; the tests set TZ=UTC)
# and running on from there: libfaketime preloaded, with the program in this process's place.
# libfaketime creates a shared memory object and a semaphore named after the process id and
# refuses to start when they exist; a killed run leaves them behind for the next process that
# gets the same id. The program takes this process's id, so any left under that id are stale
# and are removed first. (The faketime wrapper is avoided: it names them after its own id and
# stays as the program's parent.)
# Usage: fakeclock.sh 'YYYY-MM-DD HH:MM:SS' PROGRAM [ARGUMENTS...]
set -euo pipefail
START=$1
shift
# ld.so expands $LIB to the system's library folder (lib/x86_64-linux-gnu on Debian).
# shellcheck disable=SC2016
export LD_PRELOAD='/usr/$LIB/faketime/libfaketime.so.1'"${LD_PRELOAD:+:$LD_PRELOAD}"
export FAKETIME="@$START"
rm -f "/dev/shm/faketime_shm_$$" "/dev/shm/sem.faketime_sem_$$"
exec "$@"
