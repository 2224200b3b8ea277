#!/bin/sh
# The demo's emulator stand-in: says which game it was asked to run, then ends after a moment.
printf "demo emulator: running %s\n" "$1"
sleep 3
