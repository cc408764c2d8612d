#!/usr/bin/env bash
# repeatable.sh DINO_DRIVE SCENE: two runs with one seed must give the same states and pictures.
set -euo pipefail
drive=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch LC_ALL=C.UTF-8

# The timing of replies is the one thing that may differ, so every request is refused at once.
options=(--seed 7)
for service in speech chat embeddings feedback cross_promo; do
  options+=(--set "${service}_url=http://127.0.0.1:9")
done

for run in first second; do
  mkdir "$scratch/$run"
  cd "$scratch/$run"
  printf '%s\n' "load $2" state "shot early.png" "monkey 5" state "shot late.png" |
    "$drive" --data-dir "$scratch/$run-data" "${options[@]}" - >states.json
done
diff -r "$scratch/first" "$scratch/second"
