#!/usr/bin/env bash
# Builds the Debian package of a built tree into a temporary directory and checks it: files under /usr,
# computed dependencies on the Qt 6 libraries and the named ones, version of the project, a manual page in
# both languages for every command and a changelog naming each, the nightly copy's systemd units, and
# lintian without warnings where lintian is installed. Then the package's skrzyniak, put in /usr/bin of a
# mount namespace of its own, runs the README's crontab line as cron runs it and the timer's command as
# its example settings give it.
set -euo pipefail
budowa=${1:?build directory}
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
wersja=${2:?project version}
katalog=$(mktemp -d)
trap 'rm -rf "$katalog"' EXIT
(cd "$budowa" && cpack -G DEB -B "$katalog" >/dev/null)
deb=$(ls "$katalog"/lokatio_*.deb)

bledy=0
[ "$(dpkg-deb -f "$deb" Version)" = "$wersja" ] || { echo "wersja: $(dpkg-deb -f "$deb" Version)"; bledy=1; }
zaleznosci=$(dpkg-deb -f "$deb" Depends)
for z in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "\b$z\b" <<<"$zaleznosci" || { echo "Depends bez $z: $zaleznosci"; bledy=1; }
done
zawartosc=$(dpkg-deb -c "$deb")
for p in usr/bin/lokatio usr/bin/kuchnia usr/bin/klienci usr/bin/lokatio-drzewo usr/bin/lokatio-uruchom \
         usr/share/applications/lokatio.desktop usr/share/icons/hicolor/scalable/apps/lokatio.svg \
         usr/share/doc/lokatio/copyright usr/share/doc/lokatio/changelog.gz \
         usr/lib/lokatio/wtyczki/liblokatio_siec.so; do
  grep -q " \./$p\$" <<<"$zawartosc" || { echo "brak w pakiecie: $p"; bledy=1; }
done
if grep -v ' root/root ' <<<"$zawartosc"; then echo "pliki nie należą do root"; bledy=1; fi
for p in lib/systemd/system/lokatio-kopia.service lib/systemd/system/lokatio-kopia.timer \
         usr/share/doc/lokatio/przyklady/kopia.conf; do
  grep -q " \./$p\$" <<<"$zawartosc" || { echo "brak w pakiecie: $p"; bledy=1; }
done
rozpakowany="$katalog/rozpakowany"
dpkg-deb -x "$deb" "$rozpakowany"
changelog=$(zcat "$rozpakowany/usr/share/doc/lokatio/changelog.gz")
for p in "$rozpakowany"/usr/bin/*; do
  p=$(basename "$p")
  for strona in usr/share/man/man1/$p.1.gz usr/share/man/pl/man1/$p.1.gz; do
    [ -f "$rozpakowany/$strona" ] || { echo "brak strony podręcznika: $strona"; bledy=1; }
  done
  grep -q -- "- $p: " <<<"$changelog" || { echo "changelog nie wymienia programu $p"; bledy=1; }
done
if command -v lintian >/dev/null; then
  lintian --fail-on warning "$deb" 2>&1 | grep -v '^running with root privileges' || true
  lintian --fail-on warning "$deb" >/dev/null 2>&1 || bledy=1
fi

# skrzyniak from the package in /usr/bin, as an installed package puts it there.
if unshare --user --map-root-user --mount true 2>/dev/null; then
  dane="$katalog/dane"
  kopie="$katalog/kopie"
  mkdir -p "$kopie"
  "$rozpakowany/usr/bin/lokatio-drzewo" "$dane"
  (cd "$dane" && QT_QPA_PLATFORM=offscreen LOKATIO_POMIAR_STARTU=1 timeout 60 "$rozpakowany/usr/bin/lokatio" >/dev/null 2>&1) \
    || { echo "lokatio z pakietu nie uruchomił się"; bledy=1; }
  jakPakiet() {
    unshare --user --map-root-user --mount sh -c \
      'mount -t overlay overlay -o "lowerdir=$1:/usr/bin" /usr/bin && exec env -i PATH=/usr/bin:/bin sh -c "$2"' \
      sh "$rozpakowany/usr/bin" "$1"
  }
  # The README's crontab line, as cron runs it.
  linia=$(sed -n 's/^    30 2 \* \* \* //p' "$zrodla/README.md")
  polecenie=${linia//\/srv\/lokatio-dane/$dane}
  polecenie=${polecenie//\/srv\/kopie-lokatio/$kopie}
  polecenie=${polecenie//\/var\/log\/lokatio-skrzyniak.log/$katalog/log}
  kod=0
  jakPakiet "$polecenie" || kod=$?
  [ "$kod" = 0 ] && grep -q "^$kopie/kopia_lokatio_" "$katalog/log" \
    || { echo "wiersz crontab z README (kod $kod): $(cat "$katalog/log" 2>/dev/null)"; bledy=1; }
  # The timer's service with the example settings pointed at the test's folders.
  sleep 1 # copies are named by the second
  polecenie=$(sed -n 's/^ExecStart=//p' "$rozpakowany/lib/systemd/system/lokatio-kopia.service")
  ustawienia=$(sed -e "s|/srv/lokatio-dane|$dane|" -e "s|/srv/kopie-lokatio|$kopie|" \
                   "$rozpakowany/usr/share/doc/lokatio/przyklady/kopia.conf" | grep -v '^#' | grep .)
  kod=0
  jakPakiet "$(sed 's/^/export /' <<<"$ustawienia"); $polecenie" >/dev/null 2>&1 || kod=$?
  [ "$kod" = 0 ] && [ "$(ls "$kopie" | grep -c '^kopia_lokatio_.*\.zip$')" = 2 ] \
    || { echo "polecenie usługi lokatio-kopia (kod $kod): $(ls "$kopie")"; bledy=1; }
else
  echo "pominięto: uruchomienie skrzyniak z pakietu (brak przestrzeni nazw montowania)"
fi
exit $bledy
