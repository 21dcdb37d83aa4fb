#!/usr/bin/env bash
# Tries the README's two set-up commands the way a new user on a fresh Debian 12 would:
# builds a minimal Debian 12 root with debootstrap in a temporary folder, copies this
# working tree in (what git would commit, no build folders), runs ./test.sh there as
# root, then ./play.sh under Xvfb until the game's window opens, and removes the root.
#
#   scripts/fresh-machine-check.sh [--without PACKAGE]...
#
# --without takes PACKAGE out of the copied install script, to show that the check
# fails without it. Needs root and Debian's package mirror; takes a quarter of an hour
# or more, most of it in `make test`. The steps mount only in mount namespaces of their
# own, and the commands in the root run in a process namespace that ends with them, so
# nothing the check mounts or starts outlives it, even when a step fails.
#
# Settings (environment): BRANTORA_MIRROR (default http://deb.debian.org/debian),
# BRANTORA_FRESH_DIR (where the root is made, default /var/tmp),
# BRANTORA_PLAY_TIMEOUT (seconds the play command has to open its window, default 300),
# BRANTORA_FRESH_LOGS (the steps' logs, default build-fresh-check in this tree), JOBS
# (handed on to make inside the root, to build with fewer jobs than processors).
set -euo pipefail

tree=$(cd "$(dirname "$0")/.." && pwd)
mirror=${BRANTORA_MIRROR:-http://deb.debian.org/debian}
play_timeout=${BRANTORA_PLAY_TIMEOUT:-300}
logs=${BRANTORA_FRESH_LOGS:-$tree/build-fresh-check}
home=/root/brantora

without=()
while [ $# -gt 0 ]; do
	case $1 in
	--without)
		[ $# -ge 2 ] || { echo "--without needs a package name" >&2; exit 2; }
		without+=("$2")
		shift 2
		;;
	*)
		echo "usage: $0 [--without PACKAGE]..." >&2
		exit 2
		;;
	esac
done

if [ "$(id -u)" -ne 0 ]; then
	command -v sudo >/dev/null 2>&1 || { echo "The check needs root: run it as root or install sudo." >&2; exit 1; }
	exec sudo env BRANTORA_MIRROR="$mirror" BRANTORA_FRESH_DIR="${BRANTORA_FRESH_DIR:-}" \
		BRANTORA_PLAY_TIMEOUT="$play_timeout" BRANTORA_FRESH_LOGS="$logs" ${JOBS:+JOBS="$JOBS"} bash "$0" "$@"
fi

if ! command -v debootstrap >/dev/null 2>&1; then
	echo "Installing debootstrap"
	DEBIAN_FRONTEND=noninteractive apt-get update
	DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi

root=$(mktemp -d "${BRANTORA_FRESH_DIR:-/var/tmp}/brantora-fresh.XXXXXX")
mkdir -p "$logs"
rm -f "$logs"/[0-9][0-9]-*.log

# ---- clean-up: whatever happens, nothing stays mounted and the root goes ----

mounts_under_root()
{
	awk -v r="$root/" 'index($2 "/", r) == 1 { print $2 }' /proc/mounts | sort -r
}

cleanup()
{
	local status=$?
	trap - EXIT INT TERM
	# The steps mount only inside their own namespaces; this is for anything left anyway.
	for m in $(mounts_under_root); do
		umount -l "$m" || true
	done
	if [ -n "$(mounts_under_root)" ]; then
		echo "Still mounted under $root; left it in place:" >&2
		mounts_under_root >&2
	else
		rm -rf --one-file-system "$root"
	fi
	exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# ---- steps ----

names=()
results=()
times=()
total_start=$(date +%s)

duration()
{
	printf '%dm %02ds' $(($1 / 60)) $(($1 % 60))
}

# Shows the lines of a failed step's log that say what went wrong, then its end.
explain()
{
	echo "---- what went wrong ($1) ----"
	grep -E -i 'cannot|no such file|not found|error|failed|could not|unable' "$1" | grep -v -E '^\s*[0-9]+/[0-9]+ Test .*Passed' | head -n 25 || true
	echo "---- last lines ----"
	tail -n 15 "$1"
}

summary()
{
	echo
	echo "Fresh Debian 12 check (debootstrap minbase bookworm from $mirror):"
	local i
	for i in "${!names[@]}"; do
		printf '  %-48s %-7s %s\n' "${names[$i]}" "${results[$i]}" "${times[$i]}"
	done
	printf '  %-48s %-7s %s\n' "total" "" "$(duration $(($(date +%s) - total_start)))"
}

# step NAME FUNCTION: runs FUNCTION with its output in a log, reports and times it;
# stops the check on failure.
step()
{
	local name=$1 log
	log=$logs/$(printf '%02d' $((${#names[@]} + 1)))-$2.log
	echo "== $name (log: $log)"
	local start status=0
	start=$(date +%s)
	"$2" >"$log" 2>&1 || status=$?
	names+=("$name")
	times+=("$(duration $(($(date +%s) - start)))")
	if [ "$status" -eq 0 ]; then
		results+=(ok)
		echo "   ok, $(duration $(($(date +%s) - start)))"
	else
		results+=(FAILED)
		explain "$log"
		summary
		exit 1
	fi
}

# Runs a shell command inside the root as a fresh root login would, in a private mount
# and process namespace: /proc, /sys and /dev are mounted there only, and every process
# the command leaves behind ends with it.
in_root()
{
	# shellcheck disable=SC2016 # expanded by the inner shell
	unshare --mount --propagation private --pid --fork --kill-child sh -c '
		set -e
		mount -t proc proc "$1/proc"
		mount -t sysfs sysfs "$1/sys"
		mount --rbind /dev "$1/dev"
		exec chroot "$1" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/sh TERM=dumb \
			PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin $3 /bin/sh -c "$2"
	' in-root "$root" "$1" "${JOBS:+JOBS=$JOBS}"
}

# The step functions run where set -e does not hold: each failure returns by hand.
make_root()
{
	unshare --mount --propagation private debootstrap --variant=minbase bookworm "$root" "$mirror" &&
		cp /etc/resolv.conf "$root/etc/resolv.conf"
}

copy_tree()
{
	mkdir -p "$root$home" || return 1
	if git -C "$tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
		# Tracked and new files as they stand, as a clone with these changes would have them.
		git -C "$tree" ls-files -z --cached --others --exclude-standard |
			tar -C "$tree" --null --ignore-failed-read -T - -cf - | tar -C "$root$home" -xf - || return 1
	else
		tar -C "$tree" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - . |
			tar -C "$root$home" -xf - || return 1
	fi
	local p
	for p in "${without[@]}"; do
		grep -q "^${p}[[:space:]]" "$root$home/scripts/install-deps.sh" ||
			{ echo "$p is not in scripts/install-deps.sh"; return 1; }
		sed -i "/^${p}[[:space:]]/d" "$root$home/scripts/install-deps.sh" || return 1
		echo "Took $p out of the copied install script"
	done
	du -sh "$root$home"
}

test_command()
{
	in_root "cd $home && ./test.sh"
}

# Starts Xvfb inside the root, runs the play command and waits for a visible window
# named after the game; the namespace's end stops the game and the server.
play_command()
{
	cat >"$root/tmp/play-check.sh" <<'EOF'
timeout=$1
# -noreset: without it the server resets whenever the last client leaves, and
# the game's first connection can fall into a reset between two searches.
Xvfb -displayfd 3 -screen 0 800x480x24 -nolisten tcp -noreset 3>/tmp/display 2>/tmp/xvfb.log &
for i in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
[ -s /tmp/display ] || { echo 'Xvfb did not start:'; cat /tmp/xvfb.log; exit 1; }
export DISPLAY=":$(cat /tmp/display)"
echo "X server on $DISPLAY"
./play.sh >/tmp/play.log 2>&1 &
play=$!
start=$(date +%s)
outcome="No window named Brantora within $timeout s"
while [ $(($(date +%s) - start)) -lt "$timeout" ]; do
	window=$(xdotool search --onlyvisible --name '^Brantora$' 2>/dev/null | head -n 1)
	if [ -n "$window" ]; then
		cat /tmp/play.log
		echo "The game's window is open after $(($(date +%s) - start)) s:"
		xdotool getwindowname "$window"
		xdotool getwindowgeometry "$window"
		exit 0
	fi
	if ! kill -0 "$play" 2>/dev/null; then
		status=0
		wait "$play" || status=$?
		outcome="The play command ended (status $status) without opening its window"
		break
	fi
	sleep 0.2
done
cat /tmp/play.log
echo "---- Xvfb's log ----"
cat /tmp/xvfb.log
echo "$outcome"
exit 1
EOF
	in_root "cd $home && sh /tmp/play-check.sh $play_timeout"
}

echo "Making a fresh Debian 12 root in $root"
step "make a minimal Debian 12 root (debootstrap)" make_root
step "copy the working tree in" copy_tree
step "./test.sh (the README's test command)" test_command
step "./play.sh until the game's window opens" play_command
summary
