# Bash completion for tarvik-rechner. What to offer comes from the program itself, which reads
# the line as the shell does and knows every command, option and unit name from its one
# declaration table; this function only hands it the line and takes its answer.
_tarvik_rechner() {
    local prog=${COMP_WORDS[0]} zeile
    [[ $prog == "~/"* ]] && prog=$HOME/${prog#"~/"}
    # Bash 5.2 counts COMP_POINT in characters of the locale, as ${var:0:n} cuts; older ones
    # count bytes, so there the line is cut in bytes.
    if (( BASH_VERSINFO[0] > 5 || (BASH_VERSINFO[0] == 5 && BASH_VERSINFO[1] >= 2) )); then
        zeile=${COMP_LINE:0:COMP_POINT}
    else
        zeile=$(LC_ALL=C; printf '%s.' "${COMP_LINE:0:COMP_POINT}")
        zeile=${zeile%.}
    fi
    local -a antwort=()
    mapfile -t antwort < <("$prog" --bash-vervollstaendigung "$COMP_WORDBREAKS" "$zeile" 2>/dev/null)
    COMPREPLY=()
    if [[ ${antwort[0]-} == dateien ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "${antwort[1]-}")
    elif [[ ${antwort[0]-} == namen ]]; then
        COMPREPLY=("${antwort[@]:1}")
    fi
    return 0
}

complete -F _tarvik_rechner tarvik-rechner
