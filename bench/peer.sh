#!/usr/bin/env bash
# Hands per second of mirtavo-simulate on one thread and on every core, and of a peer simulator
# on its one thread, measured side by side: the three runs take turns, so that a machine busy
# for a while slows them alike, and the medians are compared. Without a peer, our figures alone.
# Usage: bench/peer.sh [-b build] [-n hands] [-r runs] [peer [peer.conf]]
#   peer       the executable of seamplex/libreblackjack (see docs/benchmarks.md)
#   peer.conf  its configuration; without one it plays the game written below
#   -n         hands of a one-thread run, 10000000 unless given; the run on every core plays
#              that many per thread
#   -r         turns, 5 unless given
# Every run is timed on the wall clock from its start to its end, the same way for both.
set -euo pipefail
build=build hands=10000000 runs=5
while getopts b:n:r: option; do
    case $option in
    b) build=$OPTARG ;;
    n) hands=$OPTARG ;;
    r) runs=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
simulate=$(realpath "$build/mirtavo-simulate")
peer=${1:+$(realpath "$1")}
peer_conf=${2:+$(realpath "$2")}
cores=$(nproc)

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if [ -n "$peer" ] && [ -z "$peer_conf" ]; then
    # The game closest to ours: one deck, the built-in basic-strategy player at a flat stake,
    # never insured, the dealer standing on every 17; nothing printed per hand.
    peer_conf=$folder/peer.conf
    cat >"$peer_conf" <<EOF
player = internal
decks = 1
flat_bet = 1
no_insurance = 1
rules = ahc s17 das doa
EOF
fi

now() { date +%s%N; }

# Runs a command in the empty folder (the peer reads a configuration it finds there) and prints
# its hands per second; stops the script if the command fails.
timed() { # hands command...
    local count=$1 start end
    shift
    start=$(now)
    (cd "$folder" && "$@" >"$folder/out" 2>&1) || {
        echo "bench/peer.sh: failed: $*" >&2
        cat "$folder/out" >&2
        exit 1
    }
    end=$(now)
    awk -v n="$count" -v ns=$((end - start)) 'BEGIN { printf "%.0f\n", n / (ns / 1e9) }'
}

for ((i = 0; i < runs; i++)); do
    echo "one $(timed "$hands" "$simulate" --hands "$hands" --threads 1)"
    echo "all $(timed $((hands * cores)) "$simulate" --hands $((hands * cores)) --threads "$cores")"
    if [ -n "$peer" ]; then
        echo "peer $(timed "$hands" "$peer" -c "$peer_conf" -n "$hands")"
    fi
done >"$folder/runs"

median() { # name -> the median of its runs
    awk -v name="$1" '$1 == name { print $2 }' "$folder/runs" | sort -n | sed -n "$((runs / 2 + 1))p"
}

one=$(median one) all=$(median all)
printf 'turns                %d (medians)\n' "$runs"
printf 'hands per thread     %d\n' "$hands"
printf 'mirtavo, 1 thread    %10d hands/s\n' "$one"
printf 'mirtavo, %2d threads  %10d hands/s\n' "$cores" "$all"
awk -v a="$all" -v b="$one" -v n="$cores" 'BEGIN {
    printf "scaling              %10.2f x of %d (%.1f %% of linear; target 85 %%)\n", a / b, n,
        100 * a / (b * n) }'
if [ -n "$peer" ]; then
    p=$(median peer)
    printf 'peer, 1 thread       %10d hands/s\n' "$p"
    awk -v a="$one" -v p="$p" 'BEGIN {
        printf "per core vs peer     %10.2f x (target 1.0)\n", a / p }'
    awk -v a="$all" -v p="$p" 'BEGIN {
        printf "all cores vs peer    %10.2f x (target 10)\n", a / p }'
fi
