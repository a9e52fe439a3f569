# What the project's scripts share. Nothing here adds to a script's standard output or changes its working directory.

root=$(CDPATH= cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# has THING: is this header, directory or command on the machine?
has() {
	case $1 in
	*.h) g++ -E -x c++ -include "$1" /dev/null ;;
	/*) [[ -d $1 ]] ;;
	*) command -v "$1" ;;
	esac &>/dev/null
}

# require THING:PACKAGES...: on Debian installs the packages of each thing that is missing; elsewhere names them.
require() {
	local need missing=()
	for need; do
		has "${need%%:*}" || read -ra missing <<<"${missing[*]} ${need#*:}"
	done
	((${#missing[@]})) || return 0

	if [[ ! -f /etc/debian_version ]]; then
		echo "Please install what Debian calls: ${missing[*]}" >&2
		exit 2
	fi
	echo "Installing ${missing[*]}" >&2
	local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
	((EUID == 0)) || apt=(sudo "${apt[@]}")
	quietly "${apt[@]}" update
	quietly "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# quietly COMMAND...: shows what the command printed only if it fails, and then ends the script.
quietly() {
	local output
	output=$("$@" 2>&1 </dev/null) || {
		echo "$output" >&2
		exit 2
	}
}

# cached PRESET VARIABLE: prints the value that build/PRESET was configured with, if any.
cached() {
	sed -n "s/^$2:[A-Z]*=//p" "$root/build/$1/CMakeCache.txt" 2>/dev/null
}

# build PRESET: builds what is out of date in build/PRESET. A warning stops it only if TORVANE_WARNINGS_AS_ERRORS is ON.
build() {
	local compiler=g++:g++
	[[ $1 != windows* ]] || compiler=x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix
	require $compiler cmake:cmake ninja:ninja-build

	# A build directory that was copied or moved with the checkout still names the sources in their old place.
	local directory=$root/build/$1 strict=${TORVANE_WARNINGS_AS_ERRORS:-OFF}
	[[ $(cached "$1" CMAKE_HOME_DIRECTORY) -ef $root ]] || rm -rf "$directory"
	[[ -f $directory/build.ninja && $(cached "$1" CMAKE_COMPILE_WARNING_AS_ERROR) == "$strict" ]] ||
		quietly cmake -S "$root" --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR="$strict"
	quietly cmake --build "$directory"
}
