#!/usr/bin/env bash
# run.sh DINO_DRIVE SCRIPT: plays a script on a fresh data folder, in a scratch working folder.
# It fails if the script does, or if game code threw. These comment lines are acted on:
#   # options: ARGS          more arguments for the launch that the line is in
#   # speak FILE.wav TEXT    makes a recording of TEXT for the `mic` command
#   # relaunch               quits, and plays the rest in a new process on the same data folder
set -euo pipefail
drive=$(realpath "$1")
script=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_CONFIG_HOME=$scratch LC_ALL=C.UTF-8

while read -r file text; do
  flite -voice slt -t "$text" -o "$file"
done < <(sed -n 's/^# speak //p' "$script")

for ((launch = 0; launch <= $(grep -c '^# relaunch' "$script" || true); ++launch)); do
  # The other launches' lines are blanked, so that a failure names the line in the file.
  awk -v wanted="$launch" '/^# relaunch/ { ++seen } { print seen == wanted ? $0 : "" }' "$script" >launch.drive
  mapfile -t options < <(sed -n 's/^# options: //p' launch.drive | xargs -r printf '%s\n')
  "$drive" --data-dir data "${options[@]}" launch.drive 2>&1 | tee log
  if grep -q 'Unhandled failure' log; then exit 1; fi
done
