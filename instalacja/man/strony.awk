# One manual page in one language from strony.txt, as roff:
#   awk -v strona=NAME -v jezyk=pl|en -v wersja=VERSION -v data=YYYY-MM-DD -f strony.awk strony.txt
function kreski(t) { gsub(/-/, "\\-", t); return t }
function tekst(t) {
    gsub(/\\/, "\\e", t)
    if (t ~ /^[.']/) t = "\\&" t
    return t
}
function naglowek(   n) {
    if (wypisany) return
    wypisany = 1
    n = toupper(strona)
    print "'\\\" -*- coding: UTF-8 -*-"
    print ".\\\" Generated from instalacja/man/strony.txt by strony.awk; edit the source."
    printf ".TH %s 1 \"%s\" \"lokatio %s\" \"%s\"\n", n, data, wersja, (jezyk == "pl" ? "Pensjonat" : "Guest house")
    print ".SH " (jezyk == "pl" ? "NAZWA" : "NAME")
    print strona " \\- " opis
    print ".SH " (jezyk == "pl" ? "SKŁADNIA" : "SYNOPSIS")
    for (i = 1; i <= nskladni; i++) {
        if (i > 1) print ".br"
        split(skladnia[i], slowa, " ")
        print ".B " slowa[1]
        reszta = skladnia[i]
        sub(/^[^ ]+ ?/, "", reszta)
        if (reszta != "") print kreski(reszta)
    }
}
/^#/ && !wTresci { next }
/^=== / { ta = ($2 == strona); wTresci = 0; next }
!ta { next }
/^opis\.(pl|en): / { if (substr($0, 6, 2) == jezyk) { opis = $0; sub(/^[^:]+: /, "", opis) } next }
/^skladnia: / { linia = $0; sub(/^skladnia: /, "", linia); skladnia[++nskladni] = linia; next }
/^\[(pl|en)\]$/ { wTresci = (substr($0, 2, 2) == jezyk); if (wTresci) { naglowek(); akapit = 0 } next }
!wTresci { next }
/^## / { print ".SH " substr($0, 4); akapit = 0; next }
/^- .* :: / {
    termin = $0; sub(/^- /, "", termin); sub(/ :: .*$/, "", termin)
    opisTerminu = $0; sub(/^- .* :: /, "", opisTerminu)
    print ".TP"
    print ".B \"" kreski(termin) "\""
    print tekst(opisTerminu)
    next
}
/^$/ { akapit = 1; next }
{ if (akapit) print ".PP"; akapit = 0; print tekst($0) }
END { if (!wypisany) { print "no page " strona " in " jezyk > "/dev/stderr"; exit 1 } }
