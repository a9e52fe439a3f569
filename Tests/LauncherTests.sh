#!/usr/bin/env bash
# Runs the launcher as a user does: LauncherTests.sh [EMULATOR] EXECUTABLE
set -u
launcher=("$@")
steady=()
(($# == 1)) || steady=("$(realpath "$(dirname "$0")/../Scripts/steady")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit
failures=0

fail() {
	printf 'FAILED: %s\n' "$1"
	((++failures))
}

# launch COMMAND...: sets status, output and error. Only under an emulator may it be repeated, which is then shown.
launch() {
	"${steady[@]}" "$@" </dev/null >"$scratch/output.txt" 2>"$scratch/error.txt"
	status=$? output=$(<"$scratch/output.txt")
	error=$(grep --text --invert-match '^Repeating a launch' "$scratch/error.txt")
	grep --text '^Repeating a launch' "$scratch/error.txt"
}

# expect STATUS OUTPUT ERROR ARGUMENT...: OUTPUT is all of standard output, ERROR a pattern for standard error.
expect() {
	launch "${launcher[@]}" "${@:4}"
	if [[ $status != "$1" || $output != "$2" || $error != $3 ]]; then
		fail "${*:4}: wanted $1 [$2] [$3], got $status [$output] [$error]"
	fi
}

project=-project=Spiel-ü/mirefall.uproject

# Failed start-ups and misuse
expect 2 '' 'Non-agnostic games cannot load projects on cooked platforms - try running UE4Game.' -project=Other.uproject
expect 2 '' "There is no function 'Nöpe'.*Usage: Mirefall*" "$project" Nöpe
expect 2 '' '*SaveTxt takes 2, not 3.*SaveTxt <SaveTextB> <FileNameB> -> ReturnValue*' "$project" SaveTxt a b c
expect 2 '' '*LoadTxt takes 1, not 0.*' "$project" LoadTxt
[[ ! -e Spiel-ü ]] || fail "misuse made a call"

# Arguments are taken as they stand, and outputs lose nothing
saved='{"Function":"SaveTxt","ReturnValue":true}'
loaded() { printf '{"Function":"LoadTxt","SaveTextA":"%s","ReturnValue":true}' "$1"; }
while IFS='|' read -r text json; do
	expect 0 "$saved" '' "$project" SaveTxt "$(printf %b "$text")" Saved/沼.txt
	expect 0 "$(loaded "$(printf %b "$json")")" '' "$project" LoadTxt 'Saved\沼.txt'
done <<'CASES'
|
-project=x *|-project=x *
héllo 😀|héllo 😀
\xEF\xBB\xBF\xEF\xBF\xBF|\xEF\xBB\xBF\xEF\xBF\xBF
"a\\" b\\|\\"a\\\\\\" b\\\\
a\r\n\t\x7Fb|a\\u000d\\u000a\\u0009\\u007fb
\xC2\x9F\xC2\xA0|\\u009f\xC2\xA0
CASES

printf '\xFF\xFE\x00\xDC\x00\xD8\n\0\n\0b\0\0\0' >Spiel-ü/a.txt
expect 0 "$(loaded '\udc00\ud800\u000a\u000ab\u0000')" '' "$project" LoadTxt a.txt
expect 0 '{"Function":"LoadTxtIntoTArray","result":["\udc00\ud800","","b"],"ReturnValue":true}' '' \
	"$project" loadtxtintotarray a.txt

# Matrices
rest='0 0 0  0 0 0 0  0 0 0 0  5 0 0 0'
expect 0 '{"Function":"CUDA_MAT4X4","ReturnValue":"[-0.5 0 0 0] [0 0 0 0] [0 0 0 0] [10 0 0 0] "}' '' \
	CUDA_MAT4X4 "-1.5e0 $rest" " +1 $rest "
for first in '' '1 2' 1,5 1-2 +-1 1e39; do
	expect 2 '' 'Malformed matrix: Matrix_Right *Usage:*' CUDA_MAT4X4 "1 $rest" "$first $rest"
done

# The launcher's window, if it has one, takes the foreground
if [[ ${launcher[-1]} == *.exe ]]; then
	expect 1 '{"Function":"ViewportLostFocus","ReturnValue":false}' '' ViewportLostFocus
else
	expect 0 '{"Function":"ViewportLostFocus","ReturnValue":true}' '' ViewportLostFocus
fi

# A false result
expect 1 '{"Function":"LoadTxt","SaveTextA":"","ReturnValue":false}' '' "$project" LoadTxt missing.txt
expect 1 '{"Function":"LoadTxtIntoTArray","result":[],"ReturnValue":false}' '' "$project" LoadTxtIntoTArray missing.txt

launch bash -c 'exec "$@" >/dev/full' bash "${launcher[@]}" IsGamePadConnected
((status == 2)) || fail "lost output went unreported"

# expect_tour STATUS PROJECT
expect_tour() {
	launch "${launcher[@]}" "$2"
	local outcome="$status $(cut -d '"' -f 4 <<<"$output" | xargs)"
	[[ $outcome == "$1 SaveTxt LoadTxt LoadTxtIntoTArray CUDA_MAT4X4 IsGamePadConnected ViewportLostFocus" ]] ||
		fail "the tour gave $outcome"
}
expect_tour 0 "$project"
expect_tour 1 -project=Spiel-ü/a.txt/Mirefall.uproject

# Without a project file, the project directory is two levels above the executable
mkdir -p Home/build/any && cp "${launcher[-1]}" Home/build/any/
launcher[-1]=Home/build/any/${launcher[-1]##*/}
expect 0 "$saved" '' SaveTxt text a.txt
[[ -s Home/a.txt ]] || fail "the default project directory"

# On Linux a name may hold a '\' and the working directory may be gone: start-up fails only if a save would go astray
if (($# == 1)); then
	unnamed='Could not name the project directory*'
	mkdir -p Deleted 'Odd\Name/build/any'
	mv "${launcher[-1]}" 'Home/build/any/Mire\fall'
	launcher[-1]=$scratch/'Home/build/any/Mire\fall'
	expect 0 "$(loaded text)" '' LoadTxt a.txt

	cp "${launcher[-1]}" 'Odd\Name/build/any/Mirefall'
	launcher[-1]=$scratch/'Odd\Name/build/any/Mirefall'
	expect 2 '' "$unnamed" SaveTxt text a.txt

	cd 'Odd\Name' || exit
	expect 2 '' "$unnamed" -project=Mirefall.uproject SaveTxt text a.txt
	expect 0 "$(loaded text)" '' -project=../Home/Mirefall.uproject LoadTxt a.txt

	cd ../Deleted && rmdir ../Deleted || exit
	expect 2 '' "$unnamed" -project=../Home/Mirefall.uproject SaveTxt text a.txt
	expect 0 "$(loaded text)" '' "-project=$scratch/Home/Mirefall.uproject" LoadTxt a.txt
fi

((failures == 0))
