#!/usr/bin/env bash
# privacy.sh DINO_DRIVE: plays under strace with the default settings, and fails if a socket is bound, connected
# or written to anywhere but on this machine.
set -euo pipefail
play=$(dirname "${BASH_SOURCE[0]}")/../play
scripts=(shell/tour chat/memory)
[[ -z ${DINO_LONG_TESTS:-} ]] || scripts+=(long_play)
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT

if ! strace -o /dev/null true; then
  echo "Processes cannot be traced here."
  exit 77
fi

# Not even a proxy may hear the child. The leak checker cannot run under a tracer.
export http_proxy=http://192.0.2.1:3128 no_proxy= ASAN_OPTIONS=detect_leaks=0
for script in "${scripts[@]}"; do
  strace -f --seccomp-bpf -qq -A -o "$trace" -e signal=none -e trace=bind,connect,sendto,sendmsg,sendmmsg -s 0 \
    "$play/run.sh" "$1" "$play/$script.drive"
done

loopback='sa_family=AF_INET, .*inet_addr\("127\.0\.0\.1"\)'
for call in bind connect; do
  grep -qE "$call\(.*$loopback" "$trace" || { echo "The trace shows no $call to the stand-in server."; exit 1; }
done
if grep sa_family "$trace" | grep -vE "$loopback|sa_family=AF_(UNIX|NETLINK)"; then
  echo "These calls reach beyond this machine."
  exit 1
fi
