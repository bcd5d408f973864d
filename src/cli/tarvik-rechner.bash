# Bash completion for tarvik-rechner: commands, options, quantity numbers and unit names.
# The unit names come from the program itself ("einheiten --namen"), so they always match it.

# Writes $1 with a backslash before each character the shell would take specially; unlike
# printf %q it leaves "°" and "ö" as they are in any locale.
_tarvik_rechner_escape() {
    local s=$1 out="" c i
    for (( i = 0; i < ${#s}; i++ )); do
        c=${s:i:1}
        case $c in
            [[:space:]\(\)\'\"\\\$\`\&\;\<\>\|\*\?\[\]\!\#\~\{\}]) out+="\\$c" ;;
            *) out+=$c ;;
        esac
    done
    printf '%s\n' "$out"
}

# Prints the completions of a unit name beginning with $2 (unquoted), one per line, each
# escaped for the command line; $3 is put in front of each (the value of "WERT EINHEIT").
_tarvik_rechner_namen() {
    local prog=$1 anfang=$2 vorne=$3 name
    while IFS= read -r name; do
        [[ $name == "$anfang"* ]] && _tarvik_rechner_escape "$vorne$name"
    done < <("$prog" einheiten --namen 2>/dev/null)
}

_tarvik_rechner() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local prog=${COMP_WORDS[0]} cmd=${COMP_WORDS[1]}
    local groessen="1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34"
    COMPREPLY=()
    # What was typed, without a leading quote and backslash escapes.
    local roh=$cur
    roh=${roh#[\"\']}
    roh=${roh//\\/}
    local IFS=$'\n'

    if (( COMP_CWORD == 1 )); then
        COMPREPLY=($(compgen -W $'molmasse\natomtabelle\ngroessen\neinheiten\numrechnen\nmischung\n--help\n--version' -- "$cur"))
        return 0
    fi
    case $cmd in
        einheiten)
            if (( COMP_CWORD == 2 )); then
                COMPREPLY=($(compgen -W "${groessen// /$'\n'}"$'\n--suche\n--namen\n--help' -- "$cur"))
            elif [[ $prev == --suche ]]; then
                COMPREPLY=($(_tarvik_rechner_namen "$prog" "$roh" ""))
            fi
            ;;
        umrechnen)
            if [[ $prev == --groesse ]]; then
                COMPREPLY=($(compgen -W "${groessen// /$'\n'}" -- "$cur"))
                return 0
            fi
            # The position among the arguments that are not --groesse Q.
            local i pos=0 erstes=""
            for (( i = 2; i < COMP_CWORD; i++ )); do
                if [[ ${COMP_WORDS[i]} == --groesse ]]; then
                    (( i++ ))
                    continue
                fi
                (( pos++ ))
                (( pos == 1 )) && erstes=${COMP_WORDS[i]}
            done
            if (( pos == 0 )); then
                if [[ $roh == *" "* ]]; then
                    # "WERT EINHEIT": complete the unit after the value.
                    COMPREPLY=($(_tarvik_rechner_namen "$prog" "${roh#* }" "${roh%% *} "))
                else
                    COMPREPLY=($(compgen -W $'-\n--groesse\n--help' -- "$cur"))
                fi
            elif [[ $erstes == - ]] || [[ $erstes == *" "* ]] || [[ $erstes == *\\* ]]; then
                COMPREPLY=($(_tarvik_rechner_namen "$prog" "$roh" ""))
            fi
            ;;
        mischung)
            case $prev in
                --modus) COMPREPLY=($(compgen -W $'1\n2\n3\n4\n5' -- "$cur")) ;;
                --sitzung) COMPREPLY=($(compgen -f -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W $'--modus\n--anteile\n--volumen\n--stoff\n--sitzung\n--molmassen\n--help' -- "$cur")) ;;
            esac
            ;;
        *)
            COMPREPLY=($(compgen -W '--help' -- "$cur"))
            ;;
    esac
    return 0
}

complete -F _tarvik_rechner tarvik-rechner
