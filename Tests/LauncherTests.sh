#!/usr/bin/env bash
# Runs the launcher as a user does: LauncherTests.sh [EMULATOR] EXECUTABLE
set -u
launcher=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit
failures=0

# expect STATUS OUTPUT ERROR ARGUMENT...: OUTPUT is all of standard output, ERROR a pattern for standard error.
expect() {
	local output error status
	"${launcher[@]}" "${@:4}" >output.txt 2>error.txt
	status=$? output=$(<output.txt) error=$(<error.txt)
	if [[ $status != "$1" || $output != "$2" || $error != $3 ]]; then
		printf 'FAILED: %s\n  wanted %s: %s %s\n  got    %s: %s %s\n' "${*:4}" "$1" "$2" "$3" "$status" "$output" "$error"
		((++failures))
	fi
}

project=-project=Spiel-ü/mirefall.uproject

# Failed start-ups and misuse
expect 2 '' 'Non-agnostic games cannot load projects on cooked platforms - try running UE4Game.' -project=Other.uproject
expect 2 '' "There is no function 'Nöpe'.*Usage: Mirefall*" "$project" Nöpe

((failures == 0))
