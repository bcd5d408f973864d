#!/usr/bin/env bash
# Sources the bash completion of tarvik-rechner and calls its function as bash would, for
# partial commands, quantity numbers and unit names; compares the answers.
# Usage: completion_test.sh TARVIK-RECHNER COMPLETION-SCRIPT
set -u
prog=$1
source "$2"
failed=0
passed=0

# check EXPECTED WORD...: the last word is the one being completed; EXPECTED holds the
# answers one per line, in any order.
check() {
    local expected=$1
    shift
    COMP_WORDS=("$prog" "$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMPREPLY=()
    _tarvik_rechner
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort)
    want=$(printf '%s\n' "$expected" | LC_ALL=C sort)
    if [[ $got == "$want" ]]; then
        passed=$(( passed + 1 ))
    else
        failed=$(( failed + 1 ))
        printf 'FAIL: %s\n  expected: %q\n  got:      %q\n' "$*" "$want" "$got"
    fi
}

check 'umrechnen' um
check $'--help\n--version' -
check 'Zoll' umrechnen '1 km' Zo
check 'Zoll' umrechnen --groesse 1 - Zo
check $'Zentner\nZentner\\ UK' umrechnen - kg Zen
check $'°C\n°F\n°F\\(abs\\)\n°F\\(ahrenheit\\)\n°R\n°R\\(ankine\\)\n°R\\(ankine\\)\\ =\\ °F\\(abs\\)\n°Reaumur' umrechnen - °
check 'Kelvin' einheiten --suche Kel
check 'kmol' umrechnen - Mikrometer kmo
check '1,5\ kmol' umrechnen '1,5\ kmo'
check '1,5\ in\ \(inch,\ Zoll\)' umrechnen '"1,5 in (i'
check $'3\n30\n31\n32\n33\n34' umrechnen --groesse 3
check $'3\n30\n31\n32\n33\n34' einheiten 3
check $'--sitzung\n--stoff' mischung --s
check '' umrechnen 5 3 xx

printf '%d passed, %d failed\n' "$passed" "$failed"
[[ $failed -eq 0 ]]
