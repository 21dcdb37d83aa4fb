#!/bin/sh
# Runs every fuzz target of a fuzz build side by side for a number of seconds:
#   sh fuzz/run.sh BUILD_DIR SECONDS
# Each target starts from its corpus (BUILD_DIR/fuzz-corpus/<name>, kept
# between runs) and the shipped files of its format, with a dictionary of the
# format's element and attribute names made from those files. A crash, leak,
# time-out or sanitizer report fails the run; its input stays in
# BUILD_DIR/fuzz-findings/<name>/ and the output in BUILD_DIR/fuzz-logs/.
set -u
build=$(cd "$1" && pwd)
seconds=$2
fuzz=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "$fuzz")
targets="definitions maps objectives campaign profiles scenes"

# The shipped files of each target's format, copied into BUILD_DIR/fuzz-seeds/<name>
# (libFuzzer reads its seeds from folders); the objective trees are each
# top-level Objective element of the maps, as a file of its own.
seeds() {
	rm -rf "$build/fuzz-seeds" && mkdir -p "$build/fuzz-seeds"
	for t in $targets; do
		mkdir "$build/fuzz-seeds/$t"
	done
	cp "$source"/data/*.brd "$build/fuzz-seeds/definitions/"
	cp "$source"/maps/*.brm "$build/fuzz-seeds/maps/"
	cp "$source"/maps/*.brc "$build/fuzz-seeds/campaign/"
	cp "$fuzz"/seeds/profiles/*.brt "$build/fuzz-seeds/profiles/"
	cp "$fuzz"/seeds/objectives/*.xml "$build/fuzz-seeds/objectives/"
	cp "$source"/data/*.dlg "$build/fuzz-seeds/scenes/"
	for map in "$source"/maps/*.brm; do
		awk -v out="$build/fuzz-seeds/objectives/$(basename "$map" .brm)" '
			depth == 0 && /<Objective/ { n++; file = out "-" n ".xml" }
			depth > 0 || /<Objective/ {
				print > file
				if ($0 ~ /<Objective[^>]*[^\/]>/) depth++
				if ($0 ~ /<\/Objective>/) depth--
			}' "$map"
	done
}

# Element names, attribute names and type values of the files, in
# libFuzzer's dictionary form.
dictionary() {
	grep -ohE '<[A-Za-z_][A-Za-z0-9_]*|[A-Za-z_][A-Za-z0-9_]*="|type="[^"]*"' "$@" | sort -u |
		sed -e 's/"/\\"/g' -e 's/.*/"&"/'
	printf '%s\n' '"/>"' '"</"' '"<?xml version=\"1.0\"?>"'
}

seeds
mkdir -p "$build/fuzz-dicts" "$build/fuzz-logs"
# A quarter of the default quarantine: six targets side by side on a small
# machine would hold 1.5 GB in it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:quarantine_size_mb=64
# libFuzzer looks for leaks after each input; the start-up's pictures and
# sounds, kept until exit, are no input's leak.
export LSAN_OPTIONS=suppressions=$fuzz/lsan.supp:print_suppressions=0:leak_check_at_exit=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=""
for t in $targets; do
	dict=$build/fuzz-dicts/$t.dict
	dictionary "$build/fuzz-seeds/$t"/* >"$dict"
	mkdir -p "$build/fuzz-corpus/$t" "$build/fuzz-findings/$t"
	# stdout is closed: the readers' messages for bad files would swamp it.
	"$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -close_fd_mask=1 \
		-print_final_stats=1 -dict="$dict" -artifact_prefix="$build/fuzz-findings/$t/" \
		"$build/fuzz-corpus/$t" "$build/fuzz-seeds/$t" >"$build/fuzz-logs/$t.log" 2>&1 &
	pids="$pids $!"
done

failed=0
set -- $pids
for t in $targets; do
	pid=$1
	shift
	log=$build/fuzz-logs/$t.log
	if wait "$pid"; then
		line=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$log" | tail -n 1)
		rate=$(grep '^stat::average_exec_per_sec' "$log" | sed 's/.*: *//')
		echo "fuzz $t: ok, $rate exec/s, last: $line"
	else
		failed=1
		echo "fuzz $t: FAILED (log $log)"
		tail -n 40 "$log"
		for f in "$build/fuzz-findings/$t"/*; do
			[ -e "$f" ] && echo "fuzz $t: input kept at $f"
		done
	fi
done
exit $failed
